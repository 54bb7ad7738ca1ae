/*
 * Plays ads inside a level and checks what the game does with the result: extra time after losing
 * on the clock, the interstitial that comes with the lost popup, and doubled coins on the won
 * popup. Each test brings the level to the popup, taps its button, and then either lets the
 * sponsor card's countdown run out or closes it early. The outcome is read from the shared
 * GameSetting state, the visible popups and the stored video counts. Loading needs simulated time,
 * so the fixture lets it pass before a test begins.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameSetting.h"
#include "game/level/CustomerBuyTime.h"
#include "game/progress/GlobalFunctions.h"
#include "platform/ads/SponsorCard.h"
#include "support/LevelSceneTest.h"

namespace {

using game::GameSetting;

constexpr const char* kOffer = testing_support::kOfferPopup;
constexpr const char* kWatch = "Canvas/CustomerBuyTime/Window/WatchVideo";
constexpr const char* kCard = "AdNetwork/SponsorCard";
constexpr const char* kCloseCard = "AdNetwork/SponsorCard/btn-close";

class AdsInLevelTest : public testing_support::LevelSceneTest {
protected:
    // Set in the constructor because it runs before SetUp, where the base class prepares the
    // level.
    AdsInLevelTest() { withAds = true; }

    void SetUp() override {
        LevelSceneTest::SetUp();
        run.seconds(1.2);  // consent, then the loads
    }
    int videosInWindow() { return game::GlobalFunctions::GetCustomerBuyTimeVideo(world); }
};

struct VideoCase {
    const char* name;
    bool watchedToEnd;
};

void PrintTo(const VideoCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtraTimeVideoTest : public AdsInLevelTest, public testing::WithParamInterface<VideoCase> {};

TEST_P(ExtraTimeVideoTest, OnlyAVideoWatchedToTheEndGivesTheExtraTime) {
    loseOnTime();
    ASSERT_TRUE(run.tap(kWatch));
    // The card is not there at once after the tap, so two frames run before it is looked for.
    run.frames(2);
    ASSERT_TRUE(world.find(kCard));
    if (GetParam().watchedToEnd) {
        // No tap closes this card; it has to leave by itself once the countdown is over.
        run.seconds(platform::ads::SponsorCard::kRewardingSeconds + 0.3);
    } else {
        ASSERT_TRUE(run.tap(kCloseCard));
        run.frames(2);
    }
    EXPECT_FALSE(world.find(kCard));
    if (GetParam().watchedToEnd) {
        EXPECT_FALSE(shown(kOffer));
        EXPECT_EQ(GameSetting::_gameState, GameSetting::GameState::isPlaying);
        // The level clock runs again during the last fraction of a second, hence the tolerance of
        // 1 around 30.
        EXPECT_NEAR(GameSetting::currentTimeLevel, 30, 1);
        EXPECT_EQ(videosInWindow(), 1);
    } else {
        EXPECT_TRUE(shown(kOffer));
        EXPECT_EQ(GameSetting::_gameState, GameSetting::GameState::isPause);
        // A card closed early is not counted, and the offer stays up with the game paused.
        EXPECT_EQ(videosInWindow(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(WatchedOrClosed, ExtraTimeVideoTest,
                         testing::Values(VideoCase{"WatchedToTheEnd", true},
                                         VideoCase{"ClosedEarly", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(AdsInLevelTest, TheVideoOfferIsUsedUpForItsWindow) {
    // Puts the count at 1, where one fully watched video would leave it. The button still takes
    // the tap, but no card comes and the offer remains.
    game::GlobalFunctions::AddCustomerBuyTimeVideo(world, 1);
    loseOnTime();
    ASSERT_TRUE(run.tap(kWatch));
    run.frames(2);
    EXPECT_FALSE(world.find(kCard));
    EXPECT_TRUE(shown(kOffer));
}

TEST_F(AdsInLevelTest, TheLostPopupComesWithAnInterstitial) {
    loseOnTime();
    ASSERT_TRUE(run.tap("Canvas/CustomerBuyTime/Window/LoseAndHide"));
    run.seconds(1.6);
    ASSERT_TRUE(shown("Canvas/GameLost"));
    // The flag is already up here, while the card itself is looked for two frames later.
    EXPECT_TRUE(game::AdsManager::instance->ShowingInterstitial);
    run.frames(2);
    EXPECT_TRUE(world.find(kCard));
}

// The won popup's double coins go through the ad manager's rewarded interstitial: a card
// closed early pays nothing, one watched to the end doubles the coins and counts the video.
TEST_F(AdsInLevelTest, DoubleCoinsPayOnlyForTheCardWatchedToTheEnd) {
    constexpr const char* kDouble = "Canvas/GameWin/Window/DoubleCoinsBtn";
    openLevel(1, 4);
    closeMission();
    // Set by hand so that the doubling has a known result, 450 to 900.
    GameSetting::Current_Coins = 450;
    manager()->showGameWinPopup();
    run.seconds(game::RestaurantManager::kBannerSeconds + 0.1);
    // The popup comes with an interstitial: its card runs out first.
    ASSERT_TRUE(world.find(kCard));
    // This card closes by itself too, and only then is the button beneath it tapped.
    run.seconds(platform::ads::SponsorCard::kPlainSeconds + 1.0);
    ASSERT_FALSE(world.find(kCard));

    ASSERT_TRUE(run.tap(kDouble));
    run.frames(2);
    ASSERT_TRUE(world.find(kCard));
    ASSERT_TRUE(run.tap(kCloseCard));
    run.seconds(1.0);  // a fresh ad loads after the closed one
    EXPECT_EQ(GameSetting::Current_Coins, 450);
    EXPECT_EQ(game::GlobalFunctions::GetDoubleCoinsVideo(world), 0);

    // The same button works again after the early close, so a video that was not finished does not
    // use up the offer.
    ASSERT_TRUE(run.tap(kDouble));
    run.frames(2);
    ASSERT_TRUE(world.find(kCard));
    run.seconds(platform::ads::SponsorCard::kRewardingSeconds + 0.3);
    EXPECT_FALSE(world.find(kCard));
    // Exactly 900 means a single doubling: had the closed card paid as well, the coins would stand
    // at 1800.
    EXPECT_EQ(GameSetting::Current_Coins, 900);
    EXPECT_EQ(game::GlobalFunctions::GetDoubleCoinsVideo(world), 1);
}

}  // namespace
