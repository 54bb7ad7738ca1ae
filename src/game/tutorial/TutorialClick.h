#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// On an object whose tap moves a tutorial on (a step's tap target, a cooked item, a plate to
// double-tap): decides whether the tap counts, which step comes next, whether the tutorial
// ends and whether the next customer may come, and writes the resume marks.
class TutorialClick : public engine::Component {
public:
    static constexpr float kAutoHideSeconds = 3.0f;

    int showTutorialNumber = 0;
    bool hideTutorial = false;
    bool releaseNewCustomer = false;
    bool DoubleTap = false;
    bool DoubleTapActivated = false;  // set by the plate
    bool AutoHide = false;
    bool StartFromNextTutNumber = false;
    std::string currentSceneName;
    bool nextTutorialStepOnClick = false;
    bool AutoHideAfterNextStep = false;

    // The tap.
    void ShowHideTutorial();
    // Moves the tutorial on; the cooked item calls it once collected.
    void processTutorial();

protected:
    void start() override;

private:
    void writeResumeMark();
    bool carriesSmallOrder() const;
};

// Food or a drink still cooking: a tap on it does not move a level tutorial on.
bool stillCooking(const engine::GameObject& object);

// Lets an overlay pass its tap on to the real button under it.
class TriggerClick : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;

    void triggerTheClick();

protected:
    bool runsEachFrame() const override { return false; }
};

}  // namespace game
