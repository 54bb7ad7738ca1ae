/*
 * Finds the chef and sends it on errands in two halves, giveChefErrand and then walkChefTo, and
 * restarts the animations that answer a tap. The halves are separate so that a caller can do its
 * own work between them.
 */
#include "game/kitchen/ChefErrand.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"

namespace game {
namespace {

constexpr const char* kWobble = "WobbleEffect";

}  // namespace

mainCharacter* findChef(engine::World& world, engine::Handle<engine::GameObject>& cached) {
    // A handle whose object is gone also counts as empty, so a new chef is looked up after the old
    // one is destroyed.
    if (!cached) {
        if (engine::GameObject* found = engine::requireWithTag(world, mainCharacter::kTag)) {
            cached = found->handle();
        }
    }
    engine::GameObject* chef = cached.get();
    return chef ? engine::requireComponent<mainCharacter>(*chef) : nullptr;
}

engine::GameObject& chefTarget(engine::GameObject& object,
                               const engine::Handle<engine::GameObject>& standingSpot) {
    engine::GameObject* spot = standingSpot.get();
    return spot ? *spot : object;
}

void giveChefErrand(mainCharacter& chef, engine::GameObject& target,
                    mainCharacter::triggerFunction action) {
    chef.itemClicked = target.handle();
    chef.StopMoving();
    // Must follow StopMoving, which would clear the new action whenever the target has changed.
    if (action) chef.TriggeringFunction = std::move(action);
}

void walkChefTo(mainCharacter& chef, engine::GameObject& target) {
    // StartMoving takes its destination from itemClicked, so the target is set again here for
    // callers that skip the first half.
    chef.itemClicked = target.handle();
    chef.StartMoving();
}

void restartAnimation(engine::GameObject& object) {
    auto* animator = object.getComponent<engine::Animator>();  // not everything is animated
    if (animator && !animator->currentState().empty()) animator->play(animator->currentState());
}

void showTapEffect(const engine::Handle<engine::GameObject>& effect) {
    engine::GameObject* shown = effect.get();
    if (!shown) return;
    shown->setActive(true);
    restartAnimation(*shown);
}

void playWobble(engine::GameObject& object) {
    auto* animator = object.getComponent<engine::Animator>();  // only some things wobble
    if (animator && animator->hasState(kWobble)) animator->play(kWobble);
}

}  // namespace game
