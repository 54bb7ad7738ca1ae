// The customer's side of serving: a dish handed over is matched against the order.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/customers/ComboPlaque.h"
#include "game/customers/CountTimeOrder.h"
#include "game/customers/OrderPlace.h"
#include "game/customers/PlayerController.h"
#include "game/customers/TopBarFlight.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/ChefErrand.h"
#include "game/kitchen/DishItemStage.h"
#include "game/kitchen/TappableDish.h"
#include "game/level/GameTopBar.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"

namespace game {
namespace {

// Food and CompletedFood dishes and the small order play the eating sound; a dish of another type
// plays the drinking sound.
constexpr const char* kEatSound = "Sound/sound_eatFood";
constexpr const char* kDrinkSound = "Sound/sound_drink";
constexpr const char* kCashSound = "Sound/sound_cash";
constexpr int kOrderGroups = 3;  // "Food1" to "Food3", one per order size
// A served slot grows to a scale of 1.2 in 0.4 seconds and then shrinks to nothing in 1 second,
// 1.4 seconds in all.
constexpr float kDonePopScale = 1.2f;
constexpr float kDonePopSeconds = 0.4f;
constexpr float kDoneShrinkSeconds = 1.0f;

// The combo badge's text turns cooler as the combo grows; other counts keep their colour.
std::optional<engine::Color> comboColour(int dishes) {
    switch (dishes) {
        case 4:
            return engine::Color::hex(0xB4BCFF);
        case 5:
            return engine::Color::hex(0xFFBCFF);
        case 6:
            return engine::Color::hex(0x80F2FF);
        case 7:
            return engine::Color::hex(0x00F2FF);
        default:
            return std::nullopt;
    }
}

constexpr engine::Color kComboOutline = engine::Color::hex(0x000033);

std::string pictureOf(const engine::GameObject& object) {
    const auto* image = engine::requireComponent<engine::Image>(object);
    return image ? image->spritePath() : std::string();
}

// A served slot ticks, pops and shrinks away.
void markServed(engine::GameObject& slot) {
    // The tick replaces the slot's sprite path, and that is what stops orderSlotShowing from
    // matching the same slot for a later plate.
    if (auto* image = engine::requireComponent<engine::Image>(slot)) {
        image->setSprite(PlayerController::kDoneOrderImage);
    }
    slot.world()
        .tweens()
        .scale(slot, {kDonePopScale, kDonePopScale}, kDonePopSeconds)
        .setEase(engine::Ease::InBack)
        .setOnComplete([served = slot.handle()] {
            // The slot can be destroyed while the pop still runs, so the callback holds a handle
            // and looks the object up again before it starts the shrinking.
            if (engine::GameObject* s = served.get()) {
                s->world()
                    .tweens()
                    .scale(*s, {0.0f, 0.0f}, kDoneShrinkSeconds)
                    .setEase(engine::Ease::InBack);
            }
        });
}

// Removes one entry at most: of two equal orders the second stays in the list for the second
// plate. A value that is not in the list changes nothing.
template <class T>
void eraseFirst(std::vector<T>& list, const T& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

}  // namespace

// Serving is delayed until the chef arrives: ServeCustomer becomes the pending action, and the
// walk to this customer, or to invisiblePosition when that is set, runs it at the end. The errand
// must be given before the walk, because a chef already on the spot runs the action inside
// walkChefTo.
void PlayerController::ServeMe() {
    game::mainCharacter* chef = findChef(world(), mainCharacter);
    if (!chef) return;
    engine::GameObject& target = chefTarget(gameObject(), invisiblePosition);
    // ServeCustomer reads currentCustomer on arrival, so it has to be set before the walk can run
    // that action.
    chef->currentCustomer = gameObject().handle();
    giveChefErrand(
        *chef, target,
        chefAction(chef->handleAs<game::mainCharacter>(), &game::mainCharacter::ServeCustomer));
    walkChefTo(*chef, target);
}

// Goes through the groups from size 1 to 3 and returns the first slot that still waits for this
// dish, or nullptr when the banner is gone or no slot fits. The slot stays owned by its group.
engine::GameObject* PlayerController::orderSlotShowing(const ItemStage& stage,
                                                       const engine::GameObject& plate) const {
    engine::GameObject* banner = _OrderBanner.get();
    if (!banner) return nullptr;
    const std::string shown = pictureOf(plate);
    for (int size = 1; size <= kOrderGroups; ++size) {
        engine::GameObject* group = engine::require(*banner, orderGroupName(size));
        if (!group || !group->activeSelf()) continue;
        for (std::size_t i = 0; i < group->childCount(); ++i) {
            engine::GameObject& slot = group->child(i);
            const auto* wanted = engine::requireComponent<DishItemStage>(slot);
            // The stage and the picture must both fit. With two equal burgers ordered, the first
            // plate ticks slot 0; for the second plate slot 0 still has the right stage but shows
            // the done image, so the search moves on to slot 1.
            if (wanted && wanted->itemStage.stageImage == stage.stageImage &&
                pictureOf(slot) == shown) {
                return &slot;
            }
        }
    }
    return nullptr;
}

// Credits one plate to the main order. The slot search comes first, so a plate that fits no
// waiting slot leaves the counters, the combo and the plate itself untouched.
void PlayerController::getDishPoints(const ItemStage& matchingfoodStage, const Dish& matchingdish,
                                     engine::GameObject& theDish) {
    // Copies: they may be the plate's own records, which the plate's reset below replaces.
    const ItemStage stage = matchingfoodStage;
    const Dish dish = matchingdish;
    engine::GameObject* slot = orderSlotShowing(stage, theDish);
    if (!slot) return;
    auto* plate = engine::requireComponent<TappableDish>(theDish);
    if (plate) plate->customerFound = true;
    ++completedDishesNbr;
    countComboDish();
    markServed(*slot);
    // A slot was found inside this banner, so the handle still refers to it and is used without a
    // null check.
    if (auto* patience = engine::requireComponent<CountTimeOrder>(*_OrderBanner.get()))
        patience->ResetTime = true;
    _timeLeft = 0.0f;
    const bool food =
        dish.foodType == Dish::FoodType::Food || dish.foodType == Dish::FoodType::CompletedFood;
    // From here the plate is reset, so the lines below work on the copies and not on the
    // parameters.
    eat(food ? kEatSound : kDrinkSound, theDish);
    // With dishesNbr at 2, the first plate raises the count to 1 and leaves the order open; the
    // second makes it 2 and completes it.
    if (completedDishesNbr == dishesNbr) isOrderDone = true;
    eraseFirst(randomFoodStage, stage);
    eraseFirst(randomDish, dish);
}

// Raises the shared combo count and pays its rewards. The plaque is optional: without a manager or
// a container the coins and the timer still change and just the display is skipped.
void PlayerController::countComboDish() {
    int& dishes = GameSetting::countComboDishesServed;
    ++dishes;
    RestaurantManager* manager = RestaurantManager::instance.get();
    engine::GameObject* display = manager ? manager->ComboTimerContainer.get() : nullptr;
    // The dish that reaches the maximum pays the gold bonus and leaves the combo timer as it is;
    // other counts restart the timer instead. If the maximum is above 2, this dish also earns the
    // per-dish coins further down.
    if (dishes == GameConstant::comboMaxMultiplier) {
        if (display) {
            if (auto* stars = engine::require<engine::ParticleSystem>(*display, comboPlaque::stars))
                stars->play();
            if (auto* gold = engine::require<engine::Label>(*display, comboPlaque::gold)) {
                gold->text = "+" + std::to_string(GameConstant::comboMaxMultiplierGold);
                gold->gameObject().setActive(true);
            }
        }
        GameSetting::Current_Coins += GameConstant::comboMaxMultiplierGold;
    } else {
        GameSetting::countComboTimer = GameConstant::comboMaxTime;
        if (display) {
            if (auto* ring = engine::require<engine::Image>(*display, comboPlaque::timerRing))
                ring->setFillAmount(1.0f);
            if (auto* count = engine::require<engine::Label>(*display, comboPlaque::count))
                count->text = std::to_string(dishes) + "X";
            if (auto* bar = engine::require<engine::Image>(*display, comboPlaque::loadingBar)) {
                // The bar gains an equal share for each dish: with a maximum of 5 it would grow by
                // 0.2 a time.
                bar->setFillAmount(bar->fillAmount() +
                                   1.0f / static_cast<float>(GameConstant::comboMaxMultiplier));
            }
        }
    }
    // From the third dish of a combo each dish pays a little more.
    if (dishes > 2) GameSetting::Current_Coins += GameConstant::comboDishesCoins;
    showComboBadge(dishes);
    // The top bar is refreshed last, after both possible coin rewards have been added.
    if (GameTopBar* bar = GameTopBar::instance.get()) bar->updateProgressCoin();
}

void PlayerController::showComboBadge(int dishes) {
    engine::GameObject* badge = Combo.get();
    // One or two dishes are not shown as a combo, so a badge left from a longer run is hidden here
    // when the count starts again.
    if (dishes <= 2) {
        if (badge) badge->setActive(false);
        return;
    }
    if (!badge) return;
    badge->setActive(true);
    if (auto* animator = engine::requireComponent<engine::Animator>(*badge)) {
        if (animator->hasState(kComboState)) animator->play(kComboState);
    }
    engine::Label* label = engine::require<engine::Label>(*badge, kComboLabel);
    if (!label) return;
    label->text = "X" + std::to_string(dishes) + " COMBO";
    if (const std::optional<engine::Color> colour = comboColour(dishes)) {
        label->setColor(*colour);
        label->outlineColor = kComboOutline;
    }
}

// Ends a plate's use: callers must have finished reading its dish and stage records, because
// ResetDish replaces them.
void PlayerController::eat(const char* sound, engine::GameObject& plate) {
    GlobalFunctions::playEffect(world(), sound);
    if (auto* served = engine::requireComponent<TappableDish>(plate)) served->ResetDish();
}

// Serves the small order, which has its own banner and uses the "Food1" group alone. Slots are
// matched by their whole ItemStage, without comparing pictures. The stage is not read again after
// the plate is reset, so it needs no copy, unlike in getDishPoints.
void PlayerController::getSmallDishPoints(const ItemStage& matchingfoodStage, const Dish&,
                                          engine::GameObject& theDish) {
    engine::GameObject* banner = smallOrderBanner.get();
    engine::GameObject* group = banner ? engine::require(*banner, orderGroupName(1)) : nullptr;
    if (!group || !group->activeSelf()) return;
    engine::GameObject* slot = nullptr;
    for (std::size_t i = 0; i < group->childCount() && !slot; ++i) {
        const auto* wanted = engine::requireComponent<DishItemStage>(group->child(i));
        if (wanted && wanted->itemStage == matchingfoodStage) slot = &group->child(i);
    }
    if (!slot) return;
    markServed(*slot);
    eat(kEatSound, theDish);
    hideSmallOrderBanner = true;
    paySmallOrder();
    banner->setActive(false);
    smallDish.reset();
    smallFoodStage.reset();
}

// Pays coins, one served dish and half the coins as experience. The flight needs both the manager
// and the top bar, but the coins and the dish are counted without them.
void PlayerController::paySmallOrder() {
    RestaurantManager* manager = RestaurantManager::instance.get();
    GameTopBar* bar = GameTopBar::instance.get();
    if (manager && bar) {
        flyPaymentToTopBar(manager->gameObject(), transform().position(), bar->gameObject());
    }
    GlobalFunctions::playEffect(world(), kCashSound);
    GameSetting::Current_Coins += smallOrderCoins;
    GameSetting::dishesServed += 1;
    if (bar) {
        bar->updateProgressCoin();
        bar->updateCurrentXP(smallOrderCoins / 2);
    }
}

}  // namespace game
