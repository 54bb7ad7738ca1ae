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
    run.frames(2);
    ASSERT_TRUE(world.find(kCard));
    if (GetParam().watchedToEnd) {
        run.seconds(platform::ads::SponsorCard::kRewardingSeconds + 0.3);
    } else {
        ASSERT_TRUE(run.tap(kCloseCard));
        run.frames(2);
    }
    EXPECT_FALSE(world.find(kCard));
    if (GetParam().watchedToEnd) {
        EXPECT_FALSE(shown(kOffer));
        EXPECT_EQ(GameSetting::_gameState, GameSetting::GameState::isPlaying);
        EXPECT_NEAR(GameSetting::currentTimeLevel, 30, 1);
        EXPECT_EQ(videosInWindow(), 1);
    } else {
        EXPECT_TRUE(shown(kOffer));
        EXPECT_EQ(GameSetting::_gameState, GameSetting::GameState::isPause);
        EXPECT_EQ(videosInWindow(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(WatchedOrClosed, ExtraTimeVideoTest,
                         testing::Values(VideoCase{"WatchedToTheEnd", true},
                                         VideoCase{"ClosedEarly", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(AdsInLevelTest, TheVideoOfferIsUsedUpForItsWindow) {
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
    EXPECT_TRUE(game::AdsManager::instance->ShowingInterstitial);
    run.frames(2);
    EXPECT_TRUE(world.find(kCard));
}

}  // namespace
