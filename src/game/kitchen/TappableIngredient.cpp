/*
 * Sends the chef to an ingredient and, once he arrives, offers its item to the plates. Both tap
 * entry points go through sendChef and differ only in the arrival action: one leaves the
 * ingredient in view, the other hides it after use. Plates are changed only through FoodStages,
 * which decides whether one takes the item.
 */
#include "game/kitchen/TappableIngredient.h"

#include "engine/core/World.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/ChefErrand.h"
#include "game/kitchen/FoodStages.h"
#include "game/progress/GlobalFunctions.h"

namespace game {
namespace {

constexpr const char* kTapFoodSound = "Sound/sound_materialOther";  // Sound_TapFood

}  // namespace

void TappableIngredient::start() {
    chef();
}

game::mainCharacter* TappableIngredient::chef() {
    return findChef(world(), mainCharacter);
}

engine::GameObject& TappableIngredient::walkTarget() {
    return chefTarget(gameObject(), invisiblePosition);
}

void TappableIngredient::triggerProcessIngredientFood() {
    sendChef(&TappableIngredient::ProcessIngredientFood);
}

void TappableIngredient::triggerProcessIngredientFoodWithHide() {
    sendChef(&TappableIngredient::ProcessIngredientFoodWithHide);
}

void TappableIngredient::sendChef(void (TappableIngredient::*action)()) {
    game::mainCharacter* cook = chef();
    if (!cook) return;
    // The errand is set before the walk starts, so the chef has his action by the time he arrives.
    giveChefErrand(*cook, walkTarget(), chefAction(handleAs<TappableIngredient>(), action));
    triggerServing();
}

void TappableIngredient::triggerServing() {
    showTapEffect(Effect);
    playWobble(gameObject());
    if (game::mainCharacter* cook = chef()) walkChefTo(*cook, walkTarget());
}

bool TappableIngredient::placeIngredient() {
    FoodStages* stages = FoodStages::instance.get();
    engine::GameObject* item = DraggableItem.get();
    engine::GameObject* plates = DishContainer.get();
    bool placed = false;
    // If the recipe stages, the item or the plate row is missing, nothing is placed, but the sound
    // below still plays.
    if (stages && item && plates) {
        // The plate furthest along the row first; hidden plates are offered it too.
        for (std::size_t i = plates->childCount(); i-- > 0 && !placed;) {
            placed = stages->updateDish(*item, plates->child(i));
        }
    }
    GlobalFunctions::playEffect(world(), kTapFoodSound);
    return placed;
}

void TappableIngredient::ProcessIngredientFood() {
    placeIngredient();
}

void TappableIngredient::ProcessIngredientFoodWithHide() {
    // An ingredient that no plate took stays visible, so it can be tapped again.
    if (placeIngredient()) gameObject().setActive(false);
}

}  // namespace game
