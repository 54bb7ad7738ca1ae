#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The step overlays of one scene (a level, the world map or the interior scene): decides
// whether and where a tutorial starts, shows one step at a time, records the finished
// tutorials and tells the rest of the game that one is running.
class TutorialController : public engine::Component {
public:
    // The controller of the current scene; the rules that go gentler during a tutorial read it.
    static inline engine::Handle<TutorialController> instance;
    std::vector<engine::Handle<engine::GameObject>> Tutorial;  // overlays by step number
    int CurrentStep = 0;
    bool isTutorial = false;
    bool initTutComplete = false;
    bool MapTutorial = false;
    bool InteriorTutorial = false;
    // Start the level tutorial even behind the mission popup, and take taps without a waiting
    // customer (the booster tutorials).
    bool forceTutorialShow = false;

    // A tutorial runs in the current scene.
    static bool running();
    // The step shown now, when a tutorial runs.
    static int currentStep() { return running() ? instance->CurrentStep : -1; }

    void ActiveTutorial(int numberTut, bool newCustomerRelease);
    void hideTutorial();
    void hideMapTutorial();
    void hideInteriorTutorial();
    void initGameTutorial();
    void initMapTutorial();
    void initInteriorTutorial();
    void processMapActiveTutorial(int CurrentStepNbr);

    // The overlay of the step shown now; nullptr when none runs.
    engine::GameObject* currentOverlay() const;

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void stopHidden();
    void keepOnTop();
};

// The first step of a level's tutorial; -1 for a level without one.
int firstTutorialStep(int restaurant, int level);

// Poses the chef of a tutorial scene: one hand up while the step it is on explains, idle
// once that step goes.
class TutorialCharacterController : public engine::Component {
public:
    void showCharacterOneHanded();
    void showCharacterIdle();

protected:
    void start() override;
    void onDisable() override;

private:
    void play(const char* animation);
    static void play(engine::GameObject& chef, const char* animation);
};

}  // namespace game
