/*
 * Fills the extra-time offer as it appears, then either resumes the level or lets it be lost.
 * GameSetting::gameLoseType decides both the amount on the label and what continueGame grants, so
 * those two choices must change together. Gems and a watched video both lead to continueGame,
 * which raises the counts, clears what caused the loss and restarts the customers before play
 * resumes. Declining hands over to RestaurantManager's level check instead. Either way
 * customerBuyTimeActivated marks the offer as used.
 */
#include "game/level/CustomerBuyTime.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/customers/CountTimeOrder.h"
#include "game/customers/PlayerController.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/level/GameTopBar.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"

namespace game {
namespace {

using LoseType = GameSetting::LoseType;

// The tag marks customers here: refillPatience expects a PlayerController with an order banner on
// the objects it finds.
constexpr const char* kCustomerTag = "Player";

bool timedLevel() {
    return GameSetting::TIME_LEVEL > 0;
}

// The cast comes before the division, so 3 of 4 gives 0.75 rather than 0. A whole of 0 or less
// gives an empty bar.
float share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

void setBarFill(GameTopBar& bar, float fill) {
    if (engine::Image* image = bar.imgTimeProccess.get()) image->setFillAmount(fill);
}

// One more customer, or 30 more seconds in a timed level.
void extendLevel(GameTopBar& bar) {
    // TIME_LEVEL stays the full length while the seconds grow: 12 left of 60 become 42, a fill of
    // 0.7. In the other branch the total grows with the count, so 3 of 10 customers become 4 of
    // 11, about 0.36.
    if (timedLevel()) {
        GameSetting::currentTimeLevel += GameConstant::customerBuyTimeRecieve;
        setBarFill(bar, share(GameSetting::currentTimeLevel, GameSetting::TIME_LEVEL));
    } else {
        GameSetting::CUS_NUM += CustomerBuyTime::kExtensionCustomers;
        bar.countCustomer += CustomerBuyTime::kExtensionCustomers;
        setBarFill(bar, share(bar.countCustomer, GameSetting::CUS_NUM));
    }
}

// What was cooking is done and stays so: the food that burned cost the offer already.
void stopCookingClocks(engine::World& world) {
    for (engine::GameObject* item : world.findGameObjectsWithTag(TappableCookedItem::kTag)) {
        if (CookingTimer* clock = CookingTimer::of(*item)) {
            // Marked done first, so the clock already reads as finished at the moment its object
            // goes off.
            clock->isDone = true;
            clock->gameObject().setActive(false);
        }
    }
}

// Every customer still waiting on an order gets all its patience back.
void refillPatience(engine::World& world) {
    for (engine::GameObject* customer : world.findGameObjectsWithTag(kCustomerTag)) {
        auto* controller = engine::requireComponent<PlayerController>(*customer);
        engine::GameObject* bubble = controller ? controller->_OrderBanner.get() : nullptr;
        if (!bubble || !bubble->activeSelf()) continue;
        if (auto* patience = engine::requireComponent<CountTimeOrder>(*bubble)) {
            patience->ResetTime = true;
        }
        controller->_timeLeft = 0.0f;
    }
}

}  // namespace

// Filled as it is shown, so it never shows a frame of stale numbers.
void CustomerBuyTime::onEnable() {
    showGoalText();
    if (engine::GameObject* buy = BuyTime.get()) {
        if (auto* cost = engine::require<engine::Label>(*buy, kCostLabel)) {
            cost->text = std::to_string(GameConstant::customerBuyTimeGems);
        }
    }
    if (engine::GameObject* holder = LevelTypeContainer.get())
        GlobalFunctions::ShowLevelTypes(*holder);
    showWhatIsGiven();
}

void CustomerBuyTime::showGoalText() {
    const int coins = GameSetting::Current_Coins;
    const int goal = coins >= GameSetting::STAR3   ? GameSetting::STAR3
                     : coins >= GameSetting::STAR2 ? GameSetting::STAR2
                                                   : GameSetting::STAR1;
    // Written back to the shared setting and not just to the label, so a level at -5 coins goes on
    // from 0 once the offer is taken.
    if (GameSetting::Current_Coins <= 0) GameSetting::Current_Coins = 0;
    if (engine::Label* label = Goal.get()) {
        label->text = std::to_string(GameSetting::Current_Coins) + "/" + std::to_string(goal);
    }
}

void CustomerBuyTime::showWhatIsGiven() {
    const LoseType reason = GameSetting::gameLoseType;
    // Running out of time always gives seconds and running out of customers always gives
    // customers; for the other reasons the kind of level decides. Burnt food thus shows "+30s" in
    // a timed level and "+1" in a customer-count level, matching extendLevel.
    const bool seconds =
        reason == LoseType::TimeOut || (reason != LoseType::CustomersExhausted && timedLevel());
    const int amount = reason == LoseType::CustomersExhausted
                           ? GameConstant::customerBuyTimeCustomers
                       : seconds ? GameConstant::customerBuyTimeRecieve
                                 : kExtensionCustomers;
    if (engine::Label* label = Extra.get()) {
        label->text = "+" + std::to_string(amount) + (seconds ? "s" : "");
    }
    if (engine::GameObject* icon = ExtraTimeIcon.get()) icon->setActive(seconds);
    if (engine::GameObject* icon = ExtraCustomersIcon.get()) icon->setActive(!seconds);
}

void CustomerBuyTime::BuyGemAndContinue() {
    GlobalFunctions::playButtonClick(world());
    // Short of gems the shop opens over the offer and the level stays frozen.
    if (!GlobalFunctions::checkEnoughGems(world(), GameConstant::customerBuyTimeGems)) return;
    GlobalFunctions::SubtractGems(world(), GameConstant::customerBuyTimeGems);
    continueGame();
}

void CustomerBuyTime::ShowRewardedVideo() {
    GlobalFunctions::playButtonClick(world());
    AdsManager* ads = AdsManager::instance.get();
    // A count above 0 means the video was already used in this window. It is raised only after a
    // video was watched through, so breaking one off does not use up the chance.
    if (!ads || GlobalFunctions::GetCustomerBuyTimeVideo(world()) > 0) return;
    // The ad ends long after this call returns, so the callback holds a handle instead of this and
    // gives up if the popup is gone by then.
    ads->showRewardedInterstitial([self = handleAs<CustomerBuyTime>()](bool watched) {
        CustomerBuyTime* offer = self.get();
        if (!watched || !offer) return;
        offer->HandleShowResult();
        GlobalFunctions::AddCustomerBuyTimeVideo(offer->world(), 1);
    });
}

void CustomerBuyTime::LoseAndHide() {
    GlobalFunctions::playButtonClick(world());
    // Must come before the check, which would otherwise still find the offer unused.
    GameSetting::customerBuyTimeActivated = true;
    if (RestaurantManager* manager = RestaurantManager::instance.get()) {
        manager->checkGameWinGameLose();
    }
    gameObject().setActive(false);
}

void CustomerBuyTime::continueGame() {
    GameSetting::customerBuyTimeActivated = true;
    GameTopBar* bar = GameTopBar::instance.get();
    RestaurantManager* manager = RestaurantManager::instance.get();
    if (!bar || !manager) {
        engine::log().error("CustomerBuyTime: extra time needs the level's top bar and controller");
        return;
    }
    const LoseType reason = GameSetting::gameLoseType;
    switch (reason) {
        case LoseType::CustomersExhausted:
            GameSetting::CUS_NUM += GameConstant::customerBuyTimeCustomers;
            bar->countCustomer += GameConstant::customerBuyTimeCustomers;
            // The customers had run out, so the extra ones are all that is left and the bar starts
            // full instead of at their share of CUS_NUM.
            setBarFill(*bar, 1.0f);
            break;
        case LoseType::TimeOut:
            GameSetting::currentTimeLevel += GameConstant::customerBuyTimeRecieve;
            setBarFill(*bar, 1.0f);
            // CountDownTimer cancels itself on reaching 0, so only this case has to start the
            // clock again. For the other reasons the clock is merely held by the game state.
            bar->InvokeCountTime();
            break;
        case LoseType::FoodBurned:
            // Cleared so that the burns that led to this offer no longer count against the level.
            GameSetting::foodBurned = 0;
            stopCookingClocks(world());
            extendLevel(*bar);
            break;
        case LoseType::CustomerLeft:
            extendLevel(*bar);
            break;
        case LoseType::None:
            break;
    }
    if (reason != LoseType::None) manager->restartCustomerRelease();
    if (reason == LoseType::CustomerLeft) {
        refillPatience(world());
        GameSetting::customersLeftUnserved = 0;
    }
    // Set after all the grants, because CountDownTimer skips its ticks until the state leaves
    // pause or game over.
    GameSetting::_gameState = GameSetting::GameState::isPlaying;
    gameObject().setActive(false);
}

}  // namespace game
