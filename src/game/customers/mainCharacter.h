#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

// The chef the player sends around the kitchen. A sender sets `itemClicked`, calls
// `StopMoving`, sets `TriggeringFunction` (or leaves it empty for a plain walk) and calls
// `StartMoving`; the last tap wins. The chef walks straight to the target and runs the pending
// action on arrival. Its pose follows how many hands hold a plate.
class mainCharacter : public engine::Component {
public:
    using triggerFunction = std::function<void()>;

    static constexpr const char* kTag = "mainCharacter";
    static constexpr const char* kDishesName = "Dishes";  // holds the hand slots
    static constexpr float kWalkSpeed = 6.5f;             // world units per second of game time
    // The walk or the idle plays on the body track; held-out arms override it from above.
    static constexpr std::size_t kBodyTrack = 0;
    static constexpr std::size_t kHandsTrack = 1;

    static inline engine::Handle<mainCharacter> instance;

    triggerFunction TriggeringFunction;
    engine::Handle<engine::GameObject> itemClicked;
    // Left hand first; a slot is active while it holds a plate.
    std::array<engine::Handle<engine::GameObject>, 2> Hands;
    engine::Handle<engine::GameObject> lastItemClicked;
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    engine::Handle<engine::GameObject> currentCustomer;

    // Halts the chef; a new target that differs from the last one drops the pending action.
    void StopMoving();
    // Walks to `itemClicked`, replacing a walk in progress; standing there already, the
    // pending action runs at once.
    void StartMoving();
    // The end of a walk: runs the pending action (it stays set) and settles the pose.
    void CompleteMove();
    // The pose from the hands: "BothHands", "OneHand" (left), "OneHandRight" or "Idle".
    void SetCharacterAnimation();
    // The serving action: every hand that holds something is offered to `currentCustomer`.
    void ServeCustomer();

    bool isWalking() const { return destination_.has_value(); }

protected:
    void awake() override;
    void update() override;

private:
    static bool holdsPlate(const engine::Handle<engine::GameObject>& hand);
    bool targetGone() const;
    void faceTowards(float dx);

    // The walk follows a fixed two-point path: the target's spot when the walk began.
    std::optional<engine::Vec2> destination_;
    engine::Vec2 walkPosition_;
    engine::Handle<engine::GameObject> dishes_;  // mirrored with the rig so plates stay in hand
};

}  // namespace game
