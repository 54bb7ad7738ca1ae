#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class mainCharacter;

// A station of an ingredient that needs no cooking (buns, lettuce, sauces, fruit): a tap sends
// the chef there, and on arrival the ingredient goes on the last plate of the row that takes it.
class TappableIngredient : public engine::Component {
public:
    // Its object name is the item name the recipes know.
    engine::Handle<engine::GameObject> DraggableItem;
    engine::Handle<engine::GameObject> DishContainer;      // the plates it can go on
    engine::Handle<engine::GameObject> invisiblePosition;  // optional: where the chef stands
    engine::Handle<engine::GameObject> mainCharacter;      // found at start
    engine::Handle<engine::GameObject> Effect;             // optional tap effect

    // Taps.
    void triggerProcessIngredientFood();
    // A one-off item: the station hides once the ingredient is placed.
    void triggerProcessIngredientFoodWithHide();
    // The chef's actions on arrival.
    void ProcessIngredientFood();
    void ProcessIngredientFoodWithHide();
    // Tap feedback and the walk, leaving the chef's pending action as it is.
    void triggerServing();

protected:
    void start() override;

private:
    game::mainCharacter* chef();
    engine::GameObject& walkTarget();
    void sendChef(void (TappableIngredient::*action)());
    // True when a plate took the ingredient.
    bool placeIngredient();
};

}  // namespace game
