/*
 * Shows the level's coins, experience and remaining customers or seconds, and runs the clock of a
 * timed level. TIME_LEVEL picks the mode: above 0 the repeating CountDownTimer moves the label and
 * bar, while at 0 updateProcess draws the bar from countCustomer over CUS_NUM. Seconds reaching 0,
 * or a customer count below 0, call RestaurantManager's level check. The totals live in
 * GameSetting and there is no update here, so code that changes them must call the matching method
 * to redraw.
 */
#include "game/level/GameTopBar.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {

void setText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->text = text;
}

void setFill(const engine::Handle<engine::Image>& image, float amount) {
    if (engine::Image* i = image.get()) i->setFillAmount(amount);
}

float fillOf(const engine::Handle<engine::Image>& image) {
    const engine::Image* i = image.get();
    return i ? i->fillAmount() : 0.0f;
}

}  // namespace

void GameTopBar::onEnable() {
    instance = handleAs<GameTopBar>();
}

void GameTopBar::start() {
    // The clock counts this copy down and leaves TIME_LEVEL as the full length, which the bar's
    // step is divided by.
    GameSetting::currentTimeLevel = GameSetting::TIME_LEVEL;
    const bool timed = GameSetting::TIME_LEVEL > 0;
    if (engine::GameObject* icon = customersIcon.get()) icon->setActive(!timed);
    if (engine::GameObject* icon = timerIcon.get()) icon->setActive(timed);
    setText(txtCountCaption, timed ? kSecondsCaption : kCustomersCaption);
    if (!timed) {
        setText(txtCUS_NUM, std::to_string(GameSetting::CUS_NUM));
    } else {
        setText(txtCUS_NUM, std::to_string(GameSetting::currentTimeLevel));
        InvokeCountTime();
    }
    setText(txtCoins, "0/" + std::to_string(GameSetting::STAR1));
    updateCurrentXP(0);
    if (engine::GameObject* holder = LevelTypeContainer.get()) {
        GlobalFunctions::ShowLevelTypes(*holder);
    }
}

void GameTopBar::InvokeCountTime() {
    // Registered under kClock, the name CountDownTimer cancels it by. CustomerBuyTime calls this
    // again when extra time is granted after the clock has stopped.
    invokeRepeating(kClock, 0.0f, 1.0f, [this] { CountDownTimer(); });
}

void GameTopBar::CountDownTimer() {
    using State = GameSetting::GameState;
    // Frozen behind the mission popup, the pause popup and the extra-time offer, and while a
    // tutorial runs.
    if (GameSetting::_gameState == State::isPause || GameSetting::_gameState == State::isGameover ||
        TutorialController::running()) {
        return;
    }
    if (GameSetting::TIME_LEVEL > 0) {
        // Each tick takes 1/TIME_LEVEL off whatever the bar shows instead of working it out from
        // the seconds left: at 60 seconds a full bar drops to about 0.983. Whoever sets the fill
        // therefore sets the point it goes on from.
        setFill(imgTimeProccess,
                fillOf(imgTimeProccess) - 1.0f / static_cast<float>(GameSetting::TIME_LEVEL));
    }
    GameSetting::currentTimeLevel -= 1;
    setText(txtCUS_NUM, std::to_string(GameSetting::currentTimeLevel));
    // A tick that begins at 0 gives -1; raising it back to 0 lets the test below still stop the
    // clock and run the level check.
    if (GameSetting::currentTimeLevel < 0) {
        GameSetting::currentTimeLevel = 0;
        setFill(imgTimeProccess, 0.0f);
        setText(txtCUS_NUM, "0");
    }
    if (GameSetting::currentTimeLevel == 0) {
        // Stopped first: the check may restart the clock with extra time.
        cancelInvoke(kClock);
        if (RestaurantManager* manager = RestaurantManager::instance.get()) {
            manager->checkGameWinGameLose();
        }
    }
}

void GameTopBar::updateProcess() {
    // In a timed level the same bar shows seconds, so customer changes must leave it alone.
    if (GameSetting::TIME_LEVEL != 0) return;
    const float x = GameSetting::CUS_NUM > 0 ? static_cast<float>(countCustomer) /
                                                   static_cast<float>(GameSetting::CUS_NUM)
                                             : 0.0f;
    // With 12 customers, 3 still to come give 0.25 and 0 gives an empty bar without a check. Only
    // a count below 0, such as -1, runs the level check.
    if (x < 0.0f) {
        setFill(imgTimeProccess, 0.0f);
        if (RestaurantManager* manager = RestaurantManager::instance.get()) {
            manager->checkGameWinGameLose();
        }
        return;
    }
    setFill(imgTimeProccess, x);
}

void GameTopBar::updateCurrentXP(int number) {
    // A call with 0, as start makes, only refreshes the label.
    if (number > 0) GameSetting::Current_XP += number;
    setText(txtCoinsXP, std::to_string(GameSetting::Current_XP));
}

void GameTopBar::showStarWon(engine::Image& star) {
    if (!imgStarReplacer.empty()) star.setSprite(imgStarReplacer);
}

void GameTopBar::updateProgressCoin() {
    const int c = GameSetting::Current_Coins;
    const float coins = static_cast<float>(c);
    const float star1 = static_cast<float>(GameSetting::STAR1);
    const float star2 = static_cast<float>(GameSetting::STAR2);
    const float star3 = static_cast<float>(GameSetting::STAR3);
    std::array<engine::Image*, 3> stars{imgStar1.get(), imgStar2.get(), imgStar3.get()};
    int won = 0;
    float fill = 0.0f;
    // With stars at 150, 200 and 250, 75 coins fill 0.3, 150 fill 0.6, 175 fill 0.675 and 225 fill
    // 0.825. The two middle divisions cannot meet a zero: each branch is reached only when the
    // coins lie at or above one threshold and below the next, so the two differ by at least 1.
    if (c < GameSetting::STAR1) {
        fill = star1 > 0.0f ? coins * 0.6f / star1 : 0.0f;
    } else if (c < GameSetting::STAR2) {
        won = 1;
        fill = 0.6f + (coins - star1) * 0.15f / (star2 - star1);
    } else if (c < GameSetting::STAR3) {
        won = 2;
        fill = 0.75f + (coins - star2) * 0.15f / (star3 - star2);
    } else {
        won = 3;
        fill = star3 > 0.0f ? coins / star3 : 1.0f;
    }
    setFill(CoinBar, fill);
    // All the stars won so far are set on each call, so a gain that passes two thresholds at once
    // lights both.
    for (int i = 0; i < won; ++i) {
        if (stars[static_cast<std::size_t>(i)]) showStarWon(*stars[static_cast<std::size_t>(i)]);
    }
    if (won > 0) {
        if (engine::Image* star = stars[static_cast<std::size_t>(won - 1)]) {
            engine::GameObject& effect =
                world().instantiate("Game/StarParticles", &star->gameObject());
            effect.transform().setLocalPosition({});
            effect.transform().setLocalScale(1.0f);
        }
    }
    // Burnt food can take the level below 0; it shows and counts as 0.
    if (GameSetting::Current_Coins <= 0) GameSetting::Current_Coins = 0;
    // The goal stays the level's own: the stars on the bar show the thresholds beyond it.
    setText(txtCoins,
            std::to_string(GameSetting::Current_Coins) + "/" + std::to_string(GameSetting::STAR1));
}

}  // namespace game
