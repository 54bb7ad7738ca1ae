#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// Where a step points: an object found under the scene's canvas, by the path of a group and
// the object's name. A name ending in '#' stands for a row numbered from 1 ("BurgerPlate1",
// "BurgerPlate2"...), one ending in '*' for any name that starts with it; "Plants/UpgradeButton"
// is the first shown "Plants", then its "UpgradeButton".
struct StepTarget {
    enum class Pick {
        FirstShown,    // the first matching object on screen
        LastHidden,    // the last matching object off screen: where the next plate appears
        Customer,      // where to tap the customer with an order up
        CurrentLevel,  // the map's button of the level the player plays next
    };
    std::string under;  // below the canvas; "" for the canvas itself
    std::string name;
    Pick pick = Pick::FirstShown;
};

// One step overlay: a pointing, bobbing hand and a short text bubble over the object the
// player taps next, and a faint marker where the player must look. How the step moves on:
// a tap on the target (caught over it and passed on), the target's cooked food collected,
// a double tap on the target plate, or by itself after a while.
class TutorialStep : public engine::Component {
public:
    enum class Advance { Tap, Collect, DoubleTap, Wait };

    // Children the builder makes.
    static constexpr const char* kHand = "Hand";
    static constexpr const char* kBubble = "Bubble";
    static constexpr const char* kText = "Text";
    static constexpr const char* kCatcher = "TapCatcher";
    static constexpr const char* kMarker = "Marker";

    Advance advance = Advance::Tap;
    StepTarget target;
    StepTarget marker;  // none when its name is empty
    // The tap counts only once a customer has ordered: the guest a previous step sent for
    // orders what this step's food is for.
    bool needsCustomer = false;

    // The object the step points at now; nullptr while it is not there (yet).
    engine::GameObject* pointedAt() const;
    // What a player taps now to follow the step: the catcher over the target, the target
    // itself (food to collect, a plate to double-tap); nullptr while there is nothing to tap.
    engine::GameObject* tapTarget() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    void follow();
    void arm(bool on);
    engine::GameObject* child(const char* name) const;

    engine::Handle<engine::GameObject> armed_;
    int customersAtShow_ = 0;  // customers sent in when the step came up
    float bobClock_ = 0.0f;
};

// The object `target` names in `world`'s scene, or nullptr.
engine::GameObject* findStepTarget(engine::World& world, const StepTarget& target);

}  // namespace game
