#include "game/kitchen/TappableCookedItem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Lookup.h"
#include "engine/core/TimedDestroy.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/ChefErrand.h"
#include "game/kitchen/CoinLoss.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/FoodStages.h"
#include "game/kitchen/TappableDish.h"
#include "game/level/GameTopBar.h"
#include "game/progress/GlobalFunctions.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {

constexpr const char* kTapFoodSound = "Sound/sound_tap_food";
constexpr const char* kRecycleBinSound = "Sound/sound_RecycleBin";

// A hand that holds nothing: hidden, with no counter plate sitting on it.
bool isFreeHand(const engine::Handle<engine::GameObject>& hand) {
    const engine::GameObject* slot = hand.get();
    if (!slot || slot->activeSelf()) return false;
    const auto* dish = engine::requireComponent<TappableDish>(*slot);
    return dish && !dish->hasDishOver;
}

}  // namespace

void TappableCookedItem::awake() {
    // The second-chance offer finds cooked food by this tag.
    if (!gameObject().compareTag(kTag)) gameObject().setTag(kTag);
}

void TappableCookedItem::start() {
    chef();
}

game::mainCharacter* TappableCookedItem::chef() {
    return findChef(world(), mainCharacter);
}

void TappableCookedItem::triggerServing() {
    // Burnt food goes in the bin at once, without the chef.
    if (isBurned) {
        ProcessFood();
        return;
    }
    game::mainCharacter* cook = chef();
    if (!cook) return;
    engine::GameObject& target = chefTarget(gameObject(), invisiblePosition);
    // With both hands full the chef only walks there.
    const bool handFree = std::any_of(cook->Hands.begin(), cook->Hands.end(), isFreeHand);
    giveChefErrand(
        *cook, target,
        handFree ? chefAction(handleAs<TappableCookedItem>(), &TappableCookedItem::ProcessFood)
                 : nullptr);
    walkChefTo(*cook, target);
}

void TappableCookedItem::ProcessFood() {
    playWobble(gameObject());
    GlobalFunctions::playEffect(world(), kTapFoodSound);

    CookingTimer* timer = engine::require<CookingTimer>(gameObject(), CookingTimer::kClockName);
    if (isBurned) {
        isBurned = false;
        throwInBin();
        leaveStation(timer);
        // Nothing floors the level's coins: a bin can take them below zero. A tutorial charges
        // nothing.
        if (!TutorialController::running()) {
            GameSetting::Current_Coins -= GameConstant::BURN_FOOD_VALUE;
            coinLoss::show(world(), transform().position(), GameConstant::BURN_FOOD_VALUE);
        }
        GlobalFunctions::playEffect(world(), kRecycleBinSound);
        if (GameTopBar* bar = GameTopBar::instance.get()) bar->updateProgressCoin();
        return;
    }
    // Raw food stays on the pan.
    if (!timer || !timer->isDone) return;
    collect(*timer);
}

void TappableCookedItem::collect(CookingTimer& timer) {
    engine::GameObject* plates = DishContainer.get();
    FoodStages* stages = FoodStages::instance.get();
    if (!plates || !stages) return;
    // Showing a plate runs its own code: walk the row as it was.
    std::vector<engine::Handle<engine::GameObject>> row;
    for (std::size_t i = 0; i < plates->childCount(); ++i) row.push_back(plates->child(i).handle());
    // The plate furthest along the row first; only plates that are off are offered the food,
    // and one that does not take it stays on.
    for (auto it = row.rbegin(); it != row.rend(); ++it) {
        engine::GameObject* plate = it->get();
        if (!plate || plate->activeSelf()) continue;
        plate->setActive(true);
        auto* dish = engine::requireComponent<TappableDish>(*plate);
        if (!dish) continue;
        claimForDish(*dish);
        if (!stages->updateDish(gameObject(), *plate)) continue;
        leaveStation(&timer);
        // A step waiting for this food moves on once it is collected.
        auto* guided = gameObject().getComponent<TutorialClick>();
        if (guided && guided->enabled() && TutorialController::running()) guided->processTutorial();
        if (engine::GameObject* slot = gameObject().parent()) {
            // A batch's portions stand in holders without a badge.
            if (engine::GameObject* badge = slot->find(kNoBurnBadge)) badge->setActive(false);
        }
        return;
    }
}

void TappableCookedItem::claimForDish(TappableDish& plate) const {
    if (dishMatchingName.empty() || plate.lastLevelComboName.size() > 1) return;
    plate.foodID = dishMatchingName;
    plate.foodStage.comboName = dishMatchingName;
    plate.isReadyToServe = true;
}

void TappableCookedItem::throwInBin() {
    const engine::GameObject* bin = engine::requireWithTag(world(), kBinTag);
    engine::GameObject* canvas = engine::requireWithTag(world(), names::canvas);
    const auto* food = engine::requireComponent<engine::Image>(gameObject());
    if (!bin || !canvas || !food) return;
    engine::GameObject& scrap = world().createObject("BurntScrap", canvas);
    scrap.transform().setSize(transform().size());
    scrap.transform().setPosition(transform().position());
    auto& picture = scrap.addComponent<engine::Image>();
    picture.setSprite(food->spritePath());
    picture.setColor(food->color());
    picture.raycastTarget = false;
    world()
        .tweens()
        .move(scrap, bin->transform().position(), kBinFlightSeconds)
        .setEase(engine::Ease::InQuad);
    world().tweens().scale(scrap, {0.3f, 0.3f}, kBinFlightSeconds);
    scrap.addComponent<engine::TimedDestroy>().seconds = kBinFlightSeconds;
}

void TappableCookedItem::leaveStation(CookingTimer* timer) {
    if (timer) timer->ResetTimer();
    if (auto* picture = engine::requireComponent<engine::Image>(gameObject())) {
        picture->setSprite(initialImage);
    }
    gameObject().setActive(false);
    if (!timer) return;
    if (engine::GameObject* smoke = timer->burnSmoke.get()) world().destroy(*smoke);
}

}  // namespace game
