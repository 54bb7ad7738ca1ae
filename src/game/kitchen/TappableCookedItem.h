#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class CookingTimer;
class TappableDish;
class mainCharacter;

// One piece of food cooking on its own clock (a patty, a sausage, a waffle, a portion). A tap on
// it cooked sends the chef to put it on a plate; a tap on it burnt throws it away at once, for
// a few coins. Tagged "CookedItem"; its parent slot has the "noBurn" badge.
class TappableCookedItem : public engine::Component {
public:
    enum class FoodTypeEnum { Ingredient = 0, Servable = 1, CookedIngredient = 2 };

    static constexpr const char* kTag = "CookedItem";
    // The badge a pan shows while the no-burn booster keeps its food from burning.
    static constexpr const char* kNoBurnBadge = "noBurn";
    // The kitchen's bin, where burnt food is seen to go.
    static constexpr const char* kBinTag = "RecycleBin";
    static constexpr float kBinFlightSeconds = 0.45f;

    bool isBurned = false;                             // set by its clock
    engine::Handle<engine::GameObject> DishContainer;  // the plates it can go on
    std::string initialImage;                          // its picture when fresh
    std::string dishMatchingName;  // optional: the dish it claims an empty plate for
    engine::Handle<engine::GameObject> invisiblePosition;  // optional: where the chef stands
    engine::Handle<engine::GameObject> mainCharacter;      // found at start
    FoodTypeEnum itemType = FoodTypeEnum::CookedIngredient;

    // The tap.
    void triggerServing();
    // The chef's action on arrival (run at once for burnt food).
    void ProcessFood();

protected:
    void awake() override;
    void start() override;

private:
    game::mainCharacter* chef();
    void collect(CookingTimer& timer);
    // A plate nothing was put on yet becomes a plate of dishMatchingName.
    void claimForDish(TappableDish& plate) const;
    // Off the pan: fresh picture, clock back to the start, hidden, no smoke.
    void leaveStation(CookingTimer* timer);
    // A copy of the burnt food as it looks now, flying from here into the bin.
    void throwInBin();
};

}  // namespace game
