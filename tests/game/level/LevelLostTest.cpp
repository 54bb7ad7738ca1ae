/*
 * Drives levels into a loss and checks the extra-time offer, the lost popup, the lives and the
 * pause popup around them. A loss is forced by letting the time run out or by writing the static
 * GameSetting counters and calling the manager's check. The first loss pauses the level behind the
 * offer: ten gems resume it and mark the offer as used, while declining leads through the banner
 * to the lost popup and costs a life. Once the mark is set, the next loss skips the offer. The
 * fixture ends the infinite lives and stops the clock, so lives and countdown can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/time/Clock.h"
#include "engine/ui/Label.h"
#include "game/customers/CountTimeOrder.h"
#include "game/customers/PlayerController.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/level/GameLost.h"
#include "game/level/PauseGame.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/PopupPresenter.h"
#include "platform/Lives.h"
#include "support/LevelSceneTest.h"

namespace {

using game::GameSetting;
using platform::Lives;
using testing_support::mustGet;
using State = game::GameSetting::GameState;

constexpr const char* kOffer = testing_support::kOfferPopup;
constexpr const char* kBuyExtraTime = "Canvas/CustomerBuyTime/Window/BuyTime";
constexpr const char* kDeclineExtraTime = "Canvas/CustomerBuyTime/Window/LoseAndHide";
constexpr const char* kPauseButton = "Canvas/GameTopBar/PauseButton";

class LevelLostTest : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        // Past the first run's spell of infinite lives, so lives are counted.
        world.preferences()->setInt(Lives::kInfiniteKey, 0);
        // The clock stands still: a slow run must not see the next life's countdown move.
        world.setClock(std::make_unique<engine::ManualClock>(std::chrono::system_clock::now()));
    }

    // Sets the stored balance outright instead of adding to it, so a test can stand exactly at the
    // price or one gem below it.
    void setGems(int gems) { world.preferences()->setInt(game::keys::globalGems, gems); }
    int gems() { return game::GlobalFunctions::GetGems(world); }
    std::string text(std::string_view path) { return component<engine::Label>(path).text; }

    // The level decided as its last customer walked off, with or without the goal.
    void endWithLastCustomer(bool goalReached) {
        // Every customer has been released, all of them have left their tables and the top bar has
        // none to come. The three counters are set together so that they agree before the manager
        // decides.
        manager()->CountCus = GameSetting::CUS_NUM;
        manager()->CustomersLeftTableNbr = GameSetting::CUS_NUM;
        topBar().countCustomer = 0;
        // STAR1 is the smallest amount that reaches the goal. Without it the coins stay as they
        // are and the check finds a loss.
        if (goalReached) GameSetting::Current_Coins = GameSetting::STAR1;
        manager()->checkGameWinGameLose();
    }

    // Extra time for exactly the price: nothing left, and the level goes on.
    void buyExtraTimeWithTheLastGems() {
        // Needs the offer to be open already. The balance is exactly the price, so the purchase
        // must succeed and leave 0.
        setGems(10);
        ASSERT_TRUE(run.tap(kBuyExtraTime));
        EXPECT_EQ(gems(), 0);
        EXPECT_FALSE(shown(kOffer));
        EXPECT_EQ(GameSetting::_gameState, State::isPlaying);
        EXPECT_TRUE(GameSetting::customerBuyTimeActivated);
    }

    // The lost popup after declining the offer and the banner's 1.5 seconds.
    void declineAndWaitForTheLostPopup() {
        ASSERT_TRUE(run.tap(kDeclineExtraTime));
        run.seconds(1.6);
        ASSERT_TRUE(shown("Canvas/GameLost"));
    }
};

// Covers the whole life of one offer: shown at the first loss, bought, played through and not
// shown again at the second loss.
TEST_F(LevelLostTest, TimeBoughtWithTheLastTenGemsRunsAgainAndTheNextLossHasNoOffer) {
    loseOnTime();
    EXPECT_EQ(component<engine::Label>(kBuyExtraTime + std::string("/CustomerCostGems")).text,
              "10");
    EXPECT_EQ(text("Canvas/CustomerBuyTime/Window/ExtraRow/Extra"), "+30s");
    EXPECT_TRUE(shown("Canvas/CustomerBuyTime/Window/ExtraRow/TimeIcon"));
    EXPECT_EQ(GameSetting::_gameState, State::isPause);
    buyExtraTimeWithTheLastGems();
    EXPECT_NEAR(GameSetting::currentTimeLevel, 30, 1) << "the clock's first second is at once";
    // Remembered so that the growth of the count afterwards proves that customers are being
    // released again, not merely that the clock moves.
    const int released = manager()->CountCus;
    run.seconds(10);
    EXPECT_NEAR(GameSetting::currentTimeLevel, 20, 1.5);
    EXPECT_GT(manager()->CountCus, released) << "customers come again";

    secondsUntil([] { return GameSetting::currentTimeLevel == 0; }, 30);
    // One more frame lets the manager act on the clock that has just reached zero.
    run.frames(1);
    EXPECT_FALSE(shown(kOffer));
    EXPECT_EQ(GameSetting::_gameState, State::isGameover);
    EXPECT_TRUE(shown("Canvas/PreLose"));
}

TEST_F(LevelLostTest, NineGemsOpenTheGemShopOverTheOfferAndTheLevelStaysFrozen) {
    loseOnTime();
    // One gem short of the price.
    setGems(9);
    const int released = manager()->CountCus;
    ASSERT_TRUE(run.tap(kBuyExtraTime));
    EXPECT_TRUE(shown("Canvas/GemsIAP"));
    EXPECT_EQ(gems(), 9);
    // Ten seconds in which a running level would release customers or end. With the gem shop open,
    // neither may happen.
    run.seconds(10);
    EXPECT_TRUE(shown(kOffer));
    EXPECT_EQ(GameSetting::_gameState, State::isPause);
    EXPECT_EQ(GameSetting::currentTimeLevel, 0);
    EXPECT_EQ(manager()->CountCus, released);
    // Nothing was bought, so the one offer of this level is not used up.
    EXPECT_FALSE(GameSetting::customerBuyTimeActivated);
    EXPECT_EQ(world.find("Canvas/PreLose"), nullptr);
}

TEST_F(LevelLostTest, CustomersExhaustedBuyTwoMoreWhoComeAndThenTheLevelIsLostWithoutAnOffer) {
    openLevel(1, 1);
    closeMission();
    // Kept because the purchase raises CUS_NUM itself. The checks below compare with the old
    // number plus two.
    const int customers = GameSetting::CUS_NUM;
    endWithLastCustomer(false);
    ASSERT_TRUE(shown(kOffer));
    EXPECT_EQ(text("Canvas/CustomerBuyTime/Window/ExtraRow/Extra"), "+2");
    EXPECT_TRUE(shown("Canvas/CustomerBuyTime/Window/ExtraRow/CustomersIcon"));
    buyExtraTimeWithTheLastGems();
    EXPECT_EQ(GameSetting::CUS_NUM, customers + 2);
    // The wait gives up after 20 seconds, so the expectation after it is what tells whether both
    // extra customers came.
    secondsUntil([&] { return manager()->CountCus == customers + 2; }, 20);
    EXPECT_EQ(manager()->CountCus, customers + 2);
    EXPECT_EQ(topBar().countCustomer, 0);

    // Uses the raised CUS_NUM, so the two bought customers count as gone as well. The offer has
    // been used, and this loss is final.
    endWithLastCustomer(false);
    EXPECT_FALSE(shown(kOffer));
    EXPECT_EQ(GameSetting::_gameState, State::isGameover);
}

// A cooked patty's clock keeps running towards burning. If the purchase only cleared the burn
// counter, that patty would burn soon afterwards and lose the level again, so the purchase also
// has to stop such clocks.
TEST_F(LevelLostTest, BurntFoodSavedWithExtraTimeStopsTheClocksStillRunningAsDone) {
    openLevel(1, 8);  // no food may burn
    ASSERT_EQ(GameSetting::levelType, GameSetting::LevelType::NoBurn);
    closeMission();
    const int customers = GameSetting::CUS_NUM;
    auto& patty = component<game::TappableCookedItem>("Canvas/Kitchen/Back/BurgerPan1/Meat");
    ASSERT_TRUE(run.tap("Canvas/Kitchen/Back/BurgerStation"));
    game::CookingTimer* clock = nullptr;
    secondsUntil(
        [&] {
            // Looked up again on each step, as the patty may have no clock yet. The null test must
            // come before isDone is read.
            clock = game::CookingTimer::of(patty.gameObject());
            return clock && clock->isDone;
        },
        20);
    ASSERT_TRUE(clock && clock->isDone && clock->gameObject().activeSelf())
        << "the patty is cooked and on its way to burning";
    // The loss is forced through the counter while the patty itself is still fine, so its state
    // after the purchase can be checked.
    GameSetting::foodBurned = 1;  // something else burned
    manager()->checkGameWinGameLose();
    ASSERT_TRUE(shown(kOffer));

    buyExtraTimeWithTheLastGems();
    EXPECT_EQ(GameSetting::foodBurned, 0);
    EXPECT_EQ(GameSetting::CUS_NUM, customers + 1);
    EXPECT_TRUE(clock->isDone);
    // The clock is switched off but keeps its done mark: the patty stays cooked and can no longer
    // burn.
    EXPECT_FALSE(clock->gameObject().activeSelf());
    // Long enough for a clock left running to show itself as a burnt patty or a new loss.
    run.seconds(30);
    EXPECT_FALSE(patty.isBurned);
    EXPECT_EQ(GameSetting::foodBurned, 0);
    EXPECT_EQ(GameSetting::_gameState, State::isPlaying);
}

TEST_F(LevelLostTest, CustomerWhoLeftIsForgivenAndTheWaitingOnesGetTheirPatienceBack) {
    openLevel(2, 10);  // no customer may leave unserved
    ASSERT_EQ(GameSetting::levelType, GameSetting::LevelType::NoRun);
    closeMission();
    secondsUntil([&] { return world.findWithTag("Player") != nullptr; }, 2);
    engine::GameObject& customer = testing_support::mustFindTagged(world, "Player");
    auto& waiting = mustGet<game::PlayerController>(customer);
    // Patience is measured only from the order on, so the test waits until this customer has
    // ordered.
    secondsUntil([&] { return waiting.isOrder; }, 20);
    ASSERT_TRUE(waiting.isOrder);
    run.seconds(3);
    // Despite its name, _timeLeft grows while the customer waits: it is above 1 after three
    // seconds and back near 0 once patience is restored.
    ASSERT_GT(waiting._timeLeft, 1.0f);
    const int customers = GameSetting::CUS_NUM;
    // The customer who left exists only as this count. The one at the table stays and is the one
    // whose patience is checked.
    GameSetting::customersLeftUnserved = 1;
    manager()->checkGameWinGameLose();
    ASSERT_TRUE(shown(kOffer));
    EXPECT_EQ(text("Canvas/CustomerBuyTime/Window/ExtraRow/Extra"), "+1");

    buyExtraTimeWithTheLastGems();
    EXPECT_LT(waiting._timeLeft, 0.1f) << "a frame of patience at most";
    // The banner's fill follows the reset time on the next frame.
    run.frames(1);
    EXPECT_GT(mustGet<game::CountTimeOrder>(*waiting._OrderBanner.get()).fill(), 0.95f);
    EXPECT_EQ(GameSetting::customersLeftUnserved, 0);
    EXPECT_EQ(GameSetting::CUS_NUM, customers + 1);
}

TEST_F(LevelLostTest, LostPopupShowsTheLevelAndWhatItReachedWithNoGemsAndCostsOneLife) {
    openLevel(1, 8);
    closeMission();
    GameSetting::Current_Gems = 5;  // what a win would have paid
    GameSetting::Current_Coins = 12;
    // Level 8 allows no burnt food, so a count of one is enough to lose it.
    GameSetting::foodBurned = 1;
    manager()->checkGameWinGameLose();
    EXPECT_EQ(Lives::current(world), Lives::kMaxLives) << "the offer is not a loss yet";
    declineAndWaitForTheLostPopup();
    EXPECT_EQ(Lives::current(world), Lives::kMaxLives - 1);
    EXPECT_EQ(GameSetting::_gameState, State::isGameover);
    // The static instance has to point at the popup of this scene, not at one from an earlier
    // level.
    EXPECT_EQ(game::GameLost::instance.get(), &component<game::GameLost>("Canvas/GameLost"));
    EXPECT_EQ(text("Canvas/GameLost/Window/Gems/Value"), "0");
    EXPECT_EQ(text("Canvas/GameLost/Window/Coins/Value"), "12");
    EXPECT_EQ(text("Canvas/GameLost/Window/Ribbon/Title"), "Level 8");
    EXPECT_EQ(text("Canvas/GameLost/Window/GoalRow/coinsLevel"), "12");
    EXPECT_EQ(text("Canvas/GameLost/Window/GoalRow/goalCoins"),
              "/" + std::to_string(levelRecord(1, 8).star1));
    EXPECT_TRUE(shown("Canvas/GameLost/Window/GoalRow/LevelType/noBurn"));
    EXPECT_EQ(text("Canvas/GameLost/Window/Wallet/coinsGlobal"),
              game::GlobalFunctions::FormatAmount(game::GlobalFunctions::GetCoins(world)));

    // Later checks of the decided level spend nothing more; the replay spends nothing.
    GameSetting::customersLeftUnserved = 1;
    // The level is already decided, so another reason to lose must not take a second life.
    manager()->checkGameWinGameLose();
    ASSERT_TRUE(run.tap("Canvas/GameLost/Window/Replay"));
    throughLoadScreen();
    ASSERT_NE(manager(), nullptr);
    EXPECT_NE(world.find("Canvas/MissionPopup"), nullptr) << "the level starts again";
    EXPECT_EQ(GameSetting::currentLevel, 8);
    // Unchanged since the loss: the life was paid then, and the replay starts without a further
    // charge.
    EXPECT_EQ(Lives::current(world), Lives::kMaxLives - 1);
}

TEST_F(LevelLostTest, ReplayWithNoLifeLeftSellsLivesForTenGems) {
    openLevel(1, 8);
    closeMission();
    // Starts at 1 and so uses up all lives but one. The loss below takes the last, which leaves 0.
    for (int i = 1; i < Lives::kMaxLives; ++i) ASSERT_TRUE(Lives::consume(world));
    GameSetting::foodBurned = 1;
    manager()->checkGameWinGameLose();
    declineAndWaitForTheLostPopup();
    ASSERT_EQ(Lives::current(world), 0);

    ASSERT_TRUE(run.tap("Canvas/GameLost/Window/Replay"));
    ASSERT_TRUE(shown("Canvas/LifeInGame"));
    EXPECT_EQ(text("Canvas/LifeInGame/Panel/Price/coins"), "10");
    run.frames(1);
    // The full 20 minutes can be compared as exact text because the fixture's clock stands still.
    EXPECT_EQ(text("Canvas/LifeInGame/Panel/NextLife"), "Next life in 20:00");
    // One gem too few opens the gem shop and must leave the lives at 0.
    setGems(9);
    ASSERT_TRUE(run.tap("Canvas/LifeInGame/Panel/RefillAndPlay"));
    EXPECT_TRUE(shown("Canvas/GemsIAP"));
    run.frames(1);
    run.seconds(game::PopupPresenter::kOpenSeconds);  // its close button comes to rest
    ASSERT_TRUE(run.tap("Canvas/GemsIAP/Close"));
    EXPECT_EQ(Lives::current(world), 0);

    setGems(10);
    ASSERT_TRUE(run.tap("Canvas/LifeInGame/Panel/RefillAndPlay"));
    EXPECT_EQ(gems(), 0);
    // The ten gems fill the lives up completely, and the level starts again in the same step
    // without taking one.
    EXPECT_EQ(Lives::current(world), Lives::kMaxLives);
    throughLoadScreen();
    ASSERT_NE(manager(), nullptr);
    EXPECT_NE(world.find("Canvas/MissionPopup"), nullptr) << "the level starts again";
}

// One way a level can end, with the banner shown first and the popup that has to follow it.
struct BannerCase {
    const char* name;
    bool won;
    const char* banner;
    const char* resultPopup;
};

void PrintTo(const BannerCase& c, std::ostream* out) {
    *out << c.name;
}

class PauseDuringBanner : public LevelLostTest, public testing::WithParamInterface<BannerCase> {};

TEST_P(PauseDuringBanner, IsIgnoredAndTheResultPopupStillComes) {
    const BannerCase& c = GetParam();
    openLevel(1, 1);
    closeMission();
    // With the offer marked as used, the lost case goes straight to its banner. The won case does
    // not depend on it.
    GameSetting::customerBuyTimeActivated = true;  // the offer was declined before
    endWithLastCustomer(c.won);
    const State decided = c.won ? State::isGameWin : State::isGameover;
    ASSERT_EQ(GameSetting::_gameState, decided);
    ASSERT_TRUE(shown(c.banner));

    run.seconds(0.5);
    // The tap itself reaches the button. What must not happen is a change of state or time scale,
    // since a stopped clock would hold the banner and keep the result popup from coming.
    ASSERT_TRUE(run.tap(kPauseButton));
    EXPECT_EQ(GameSetting::_gameState, decided);
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_FALSE(shown("Canvas/PausePopup"));
    // Together with the half second above this makes 1.6 seconds, just past the banner's 1.5.
    run.seconds(1.1);
    EXPECT_FALSE(shown(c.banner));
    EXPECT_TRUE(shown(c.resultPopup));
    EXPECT_EQ(GameSetting::_gameState, decided);
}

INSTANTIATE_TEST_SUITE_P(WonOrLost, PauseDuringBanner,
                         testing::Values(BannerCase{"Won", true, "Canvas/PreWin", "Canvas/GameWin"},
                                         BannerCase{"Lost", false, "Canvas/PreLose",
                                                    "Canvas/GameLost"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LevelLostTest, PauseBehindTheOfferIsIgnored) {
    loseOnTime();
    // Calls the manager directly instead of tapping the button, so the refusal has to come from
    // the manager.
    manager()->PauseGame();
    EXPECT_FALSE(shown("Canvas/PausePopup"));
    // The offer holds the level through its game state and leaves the time scale at 1, so a 0 here
    // would mean that the pause had gone through.
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    ASSERT_TRUE(run.tap(kDeclineExtraTime));
    EXPECT_EQ(GameSetting::_gameState, State::isGameover);
}

TEST_F(LevelLostTest, PausePopupKeepsTheMusicAndReplayCostsALife) {
    openLevel(1, 3);
    closeMission();
    auto& music = component<engine::AudioSource>("Canvas");
    ASSERT_TRUE(run.tap(kPauseButton));
    // Lets the popup finish opening before its texts are read and its buttons tapped.
    run.seconds(game::PauseGame::kOpenSeconds);
    EXPECT_TRUE(music.isPlaying()) << "the level music goes on under the pause popup";
    EXPECT_EQ(text("Canvas/PausePopup/Window/Ribbon/Title"), "Level 3");
    EXPECT_EQ(text("Canvas/PausePopup/Window/Goal"), "0/" + std::to_string(GameSetting::STAR1));
    ASSERT_TRUE(run.tap("Canvas/PausePopup/Window/Continue"));
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(GameSetting::_gameState, State::isPlaying);

    ASSERT_TRUE(run.tap(kPauseButton));
    run.seconds(game::PauseGame::kOpenSeconds);
    ASSERT_TRUE(run.tap("Canvas/PausePopup/Window/Replay"));
    throughLoadScreen();
    ASSERT_NE(manager(), nullptr);
    EXPECT_NE(world.find("Canvas/MissionPopup"), nullptr) << "the level starts again";
    EXPECT_EQ(GameSetting::currentLevel, 3);
    // Pausing sets the time scale to 0. The replay has to restore it, or the new level would stand
    // still.
    EXPECT_EQ(world.time().timeScale(), 1.0f);
    // Giving up a running level costs a life here, unlike the replay from the lost popup, where
    // the loss has already taken it.
    EXPECT_EQ(Lives::current(world), Lives::kMaxLives - 1);
}

TEST_F(LevelLostTest, QuitAsksFirstAndLeavingGoesToTheMapForALife) {
    // Announced before the map is opened, so that the error line counts as expected when it comes.
    expectErrorLine("Graphics/Map/");  // the map's art is drawn apart from its code
    openLevel(1, 3);
    closeMission();
    ASSERT_TRUE(run.tap(kPauseButton));
    run.seconds(game::PauseGame::kOpenSeconds);
    ASSERT_TRUE(run.tap("Canvas/PausePopup/Window/Quit"));
    // Quit only asks at first. Staying closes the question and returns to the pause popup, which
    // stayed open beneath it.
    ASSERT_TRUE(shown("Canvas/LoseLifeMessage"));
    ASSERT_TRUE(run.tap("Canvas/LoseLifeMessage/Panel/Stay"));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);

    EXPECT_EQ(world.find("Canvas/LoseLifeMessage"), nullptr);
    EXPECT_TRUE(shown("Canvas/PausePopup"));

    ASSERT_TRUE(run.tap("Canvas/PausePopup/Window/Quit"));
    ASSERT_TRUE(run.tap("Canvas/LoseLifeMessage/Panel/Leave"));
    throughLoadScreen();
    EXPECT_EQ(world.scenes().activeSceneName(), "Map");
    // One life for leaving. The first Quit, answered with Stay, took none.
    EXPECT_EQ(Lives::current(world), Lives::kMaxLives - 1);
}

}  // namespace
