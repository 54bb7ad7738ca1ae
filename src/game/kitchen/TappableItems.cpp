/*
 * Drives a station whose slots are existing objects switched on and off, never created here. A tap
 * stores one action as the chef's errand and starts the walk; on arrival the action looks through
 * ItemsToShow, where a slot's active flag and its UnlockItem decide whether it can be used. Some
 * actions show food at once, while the batch actions only turn on the station's clock and smoke.
 * While that clock is on, update hides the smoke when play stops and shows it again afterwards.
 */
#include "game/kitchen/TappableItems.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/ChefErrand.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/UnlockItem.h"

namespace game {
namespace {

void show(const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) o->setActive(true);
}

void showClockOf(engine::GameObject& owner) {
    if (engine::GameObject* clock = engine::require(owner, CookingTimer::kClockName)) {
        clock->setActive(true);
    }
}

// A slot without an UnlockItem counts as locked, so the station passes it over.
bool isUnlocked(const engine::GameObject& slot) {
    const auto* marker = engine::requireComponent<UnlockItem>(slot);
    return marker && marker->Unlocked;
}

// A pan that can take raw food: in use this level, holding food objects, its first one off.
bool takesRawFood(const engine::GameObject& slot) {
    const auto* marker = engine::requireComponent<UnlockItem>(slot);
    // Unlike in isFree, the pan itself must be shown here and only its food hidden. The childCount
    // test stands before child(0), so an empty pan is turned down without asking for a child it
    // lacks.
    return slot.activeSelf() && marker && marker->Unlocked && marker->WithChildrenToUnlock &&
           slot.childCount() > 0 && !slot.child(0).activeSelf();
}

// The food objects are reused from one piece to the next, so the picture goes back to initialImage
// before the food is shown. The no-burn badge is looked up from the pan, not from the food.
void putOnPan(engine::GameObject& pan, engine::GameObject& food, TappableCookedItem& item) {
    if (auto* picture = engine::requireComponent<engine::Image>(food)) {
        picture->setSprite(item.initialImage);
    }
    food.setActive(true);
    showClockOf(food);
    if (GameSetting::burnBoostActive) {
        if (engine::GameObject* badge = engine::require(pan, TappableCookedItem::kNoBurnBadge)) {
            badge->setActive(true);
        }
    }
}

}  // namespace

void TappableItems::start() {
    auto* animator = gameObject().getComponent<engine::Animator>();  // most stations stand still
    if (animator && StopAnimationFromBeginning) animator->setEnabled(false);
    chef();
}

void TappableItems::update() {
    engine::GameObject* smoke = smokeEffect.get();
    const engine::GameObject* clock = Clock.get();
    if (!smoke || !clock || !clock->activeSelf()) return;
    const auto state = GameSetting::_gameState;
    // Only the smoke is hidden; the clock object stays on, so the first update after play resumes
    // takes the other branch and brings the smoke back.
    if (state == GameSetting::GameState::isPause || state == GameSetting::GameState::isGameover) {
        smoke->setActive(false);
    } else if (!smoke->activeSelf()) {
        smoke->setActive(true);
    }
}

game::mainCharacter* TappableItems::chef() {
    return findChef(world(), mainCharacter);
}

engine::GameObject& TappableItems::walkTarget() {
    return chefTarget(gameObject(), invisiblePosition);
}

void TappableItems::triggerShowItems() {
    sendChef(&TappableItems::showItems);
}
void TappableItems::triggershowSingleItems() {
    sendChef(&TappableItems::showSingleItems);
}
void TappableItems::triggershowAllItems() {
    sendChef(&TappableItems::showAllItems);
}
void TappableItems::triggerprocessFriedItems() {
    sendChef(&TappableItems::processFriedItems);
}
void TappableItems::triggerprocessAllItems() {
    sendChef(&TappableItems::processAllItems);
}

// The errand is set before the walk begins, so the action is in place however soon the chef
// arrives. With no chef the tap does nothing, not even its effect.
void TappableItems::sendChef(void (TappableItems::*action)()) {
    game::mainCharacter* cook = chef();
    if (!cook) return;
    giveChefErrand(*cook, walkTarget(), chefAction(handleAs<TappableItems>(), action));
    triggerServing();
}

// Called on its own it sets no errand, and the tap effect shows even when no chef is found.
void TappableItems::triggerServing() {
    showTapEffect(Effect);
    if (game::mainCharacter* cook = chef()) walkChefTo(*cook, walkTarget());
}

bool TappableItems::isFree(const engine::GameObject& slot) const {
    return !slot.activeSelf() && isUnlocked(slot);
}

void TappableItems::showItems() {
    const auto pan = std::find_if(ItemsToShow.begin(), ItemsToShow.end(), [](const auto& slot) {
        const engine::GameObject* s = slot.get();
        return s && takesRawFood(*s);
    });
    // With three pans whose first children are on, off and off, one call fills the second pan and
    // the third waits for the next call.
    if (pan == ItemsToShow.end()) return;
    engine::GameObject& slot = *pan->get();
    for (std::size_t i = 0; i < slot.childCount(); ++i) {
        engine::GameObject& food = slot.child(i);
        auto* item = food.getComponent<TappableCookedItem>();  // the badge is no food
        if (food.activeSelf() || !item) continue;
        putOnPan(slot, food, *item);
        return;
    }
}

void TappableItems::showSingleItems() {
    // Slots are taken in list order. With three unlocked slots that are hidden, shown and hidden,
    // one call shows the first and the next call the third; showAllItemsAfterCooking shows both at
    // once.
    for (const auto& handle : ItemsToShow) {
        engine::GameObject* slot = handle.get();
        if (!slot || !isFree(*slot)) continue;
        slot->setActive(true);
        if (slot->childCount() > 0) showClockOf(*slot);
        if (!showAllItemsAfterCooking) return;
    }
}

void TappableItems::showAllItems() {
    for (const auto& handle : ItemsToShow) {
        engine::GameObject* slot = handle.get();
        if (slot && isFree(*slot)) slot->setActive(true);
    }
}

void TappableItems::processFriedItems() {
    const bool room = std::any_of(ItemsToShow.begin(), ItemsToShow.end(), [this](const auto& slot) {
        const engine::GameObject* s = slot.get();
        return s && isFree(*s);
    });
    if (!room) return;
    startBatch();
    // The station may have held its animation since start (StopAnimationFromBeginning).
    if (auto* animator = gameObject().getComponent<engine::Animator>()) {  // when it has one
        animator->setEnabled(true);
    }
    restartAnimation(gameObject());
}

void TappableItems::processAllItems() {
    // Locked slots enter neither count. With four slots, three of them unlocked, three hidden ones
    // give 3 == 3 and the batch starts; if one is still shown, 2 == 3 fails and nothing happens.
    std::size_t free = 0;
    std::size_t unlocked = 0;
    for (const auto& handle : ItemsToShow) {
        const engine::GameObject* slot = handle.get();
        if (!slot || !isUnlocked(*slot)) continue;
        ++unlocked;
        if (isFree(*slot)) ++free;
    }
    // Only an empty station starts: every unlocked slot is off (or there is none).
    if (free == unlocked) startBatch();
}

void TappableItems::startBatch() {
    show(Clock);
    show(smokeEffect);
}

}  // namespace game
