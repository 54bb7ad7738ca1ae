#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/time/Coroutine.h"
#include "game/wheel/SpinMotion.h"

namespace game {

class needle;

// The fortune wheel: it turns in the physics step as its `motion` says, counter-clockwise,
// and when a spin stops it shows its buttons and, for a paid spin, has the needle pay. Opening
// the popup spins it once for show, paying nothing.
class spinner : public engine::Component {
public:
    // After a spin starts, the buttons go once this many seconds have passed.
    static constexpr float kHideButtonsSeconds = 0.1f;
    // Below this speed the whirr's pitch follows it.
    static constexpr float kPitchFollowsBelow = 7.0f;

    SpinMotion motion;
    bool isStoped = true;  // the stop has been handled
    bool paid = false;     // the current spin pays when it stops
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::GameObject> buyBtn;
    engine::Handle<engine::GameObject> closeBtn;
    // Has a child kRewards with one child per segment, named like it.
    engine::Handle<engine::GameObject> CongratsPopup;
    engine::Handle<engine::GameObject> needleObj;

    static constexpr const char* kRewards = "Rewards";

    // The spin button: a paid spin from the start speed, also while the wheel still turns.
    void Reset();
    // Stands still with its last stop handled.
    bool standsStill() const { return isStoped && !motion.turning(); }

protected:
    void start() override;
    void fixedUpdate() override;

private:
    engine::Coroutine WaitAndHideBtn(float waitTime);
    void showButtons(bool shown);
    void handleStop();

    engine::CoroutineId hideButtons_{};
};

}  // namespace game
