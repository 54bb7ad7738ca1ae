#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// The level's top bar: coins against the level's coin goal with a three-star bar, the
// experience earned, and the customers still to come or the seconds left. In a timed level it
// also owns the level clock, which counts down once a second and decides the level at 0.
// Its children "CoinsContainer/CoinsImg", "CoinsContainer/coinTopEffect",
// "XPContainer/XpImg" and "XPContainer/XpTopEffect" are where the flying coins and
// experience land.
class GameTopBar : public engine::Component {
public:
    static constexpr const char* kClock = "CountDownTimer";
    static constexpr const char* kCustomersCaption = "Customers left";
    static constexpr const char* kSecondsCaption = "Seconds left";

    // The running top bar, set when it is enabled.
    static inline engine::Handle<GameTopBar> instance;

    engine::Handle<engine::Label> txtCoinsXP;
    engine::Handle<engine::Label> txtCoins;    // "120/150"
    engine::Handle<engine::Label> txtCUS_NUM;  // customers still to come, or seconds left
    // Says what txtCUS_NUM counts: kCustomersCaption or kSecondsCaption.
    engine::Handle<engine::Label> txtCountCaption;
    engine::Handle<engine::Image> CoinBar;
    engine::Handle<engine::Image> imgStar1;
    engine::Handle<engine::Image> imgStar2;
    engine::Handle<engine::Image> imgStar3;
    std::string imgStarReplacer;  // the picture of a won star
    engine::Handle<engine::Image> imgTimeProccess;
    // Customers still to come: set by the level controller, raised by extra time.
    int countCustomer = 0;
    engine::Handle<engine::GameObject> LevelTypeContainer;
    // Next to txtCUS_NUM: the one that says what it counts is shown at start.
    engine::Handle<engine::GameObject> customersIcon;
    engine::Handle<engine::GameObject> timerIcon;

    // After every change of the level's coins: stars, bar and the coins label.
    void updateProgressCoin();
    // Adds experience (when positive) and shows the level's total.
    void updateCurrentXP(int number);
    // Customer-count levels: the customers-left bar.
    void updateProcess();
    // One second of the level clock.
    void CountDownTimer();
    // Starts the clock now and then every second.
    void InvokeCountTime();

protected:
    void onEnable() override;
    void start() override;

private:
    void showStarWon(engine::Image& star);
};

}  // namespace game
