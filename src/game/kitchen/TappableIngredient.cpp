#include "game/kitchen/TappableIngredient.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/FoodStages.h"
#include "game/progress/GlobalFunctions.h"

namespace game {
namespace {

constexpr const char* kWobble = "WobbleEffect";
constexpr const char* kTapFoodSound = "Sound/sound_tap_food";

// The tap effect starts over on every tap, also when it is still showing from the last one.
void playTapEffect(engine::GameObject* effect) {
    if (!effect) return;
    effect->setActive(true);
    auto* animator = effect->getComponent<engine::Animator>();
    if (animator && !animator->currentState().empty()) animator->play(animator->currentState());
}

}  // namespace

void TappableIngredient::start() {
    chef();
}

game::mainCharacter* TappableIngredient::chef() {
    if (!mainCharacter) {
        if (engine::GameObject* found = world().findWithTag(game::mainCharacter::kTag)) {
            mainCharacter = found->handle();
        }
    }
    engine::GameObject* object = mainCharacter.get();
    return object ? object->getComponent<game::mainCharacter>() : nullptr;
}

engine::GameObject& TappableIngredient::walkTarget() {
    engine::GameObject* spot = invisiblePosition.get();
    return spot ? *spot : gameObject();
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
    // The target goes first, so the chef drops an action left pending for another spot.
    cook->itemClicked = walkTarget().handle();
    cook->StopMoving();
    // The chef may outlive the station.
    cook->TriggeringFunction = [station = handleAs<TappableIngredient>(), action] {
        if (TappableIngredient* self = station.get()) (self->*action)();
    };
    triggerServing();
}

void TappableIngredient::triggerServing() {
    playTapEffect(Effect.get());
    auto* animator = gameObject().getComponent<engine::Animator>();
    if (animator && animator->hasState(kWobble)) animator->play(kWobble);
    game::mainCharacter* cook = chef();
    if (!cook) return;
    cook->itemClicked = walkTarget().handle();
    cook->StartMoving();
}

bool TappableIngredient::placeIngredient() {
    FoodStages* stages = FoodStages::instance.get();
    engine::GameObject* item = DraggableItem.get();
    engine::GameObject* plates = DishContainer.get();
    bool placed = false;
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
    if (placeIngredient()) gameObject().setActive(false);
}

}  // namespace game
