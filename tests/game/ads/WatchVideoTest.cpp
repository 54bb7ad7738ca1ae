/*
 * Checks the popup that offers coins and gems for watching a video, from the tap to the payout.
 * The fixture installs the ad network, then the ads manager, and waits for the loads, so an ad is
 * ready before a test opens the popup. Tests tap buttons by path and compare the coins, gems and
 * video count kept by GlobalFunctions before and after. Waiting times are reached by moving the
 * clock by hand, not by running frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/ads/AdsManager.h"
#include "game/ads/WatchVideo.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/ProgressWorld.h"
#include "game/ui/PopupPresenter.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/SponsorCard.h"

namespace {

using namespace std::chrono_literals;
using game::GlobalFunctions;
using game::WatchVideo;

constexpr const char* kPopup = "Canvas/WatchVideo";
constexpr const char* kCloseCard = "AdNetwork/SponsorCard/btn-close";

class WatchVideoTest : public progress_test::ProgressWorld {
protected:
    void SetUp() override {
        ProgressWorld::SetUp();
        makeCanvas();
        startRun();
        platform::ads::AdNetwork::install(world, {});
        game::AdsManager::install(world);
        run.seconds(1.2);  // consent, then the loads
    }
    void open() {
        // The popup gets a fixed name here because kPopup, and so each path built on it, looks it
        // up by that name.
        game::GlobalFunctions::openPopup(world, WatchVideo::kTemplate).setName("WatchVideo");
        run.frames(2);
    }
    std::string text(const char* child) {
        return component<engine::Label>(std::string(kPopup) + "/Panel/" + child).text;
    }
    void watchVideos(int videos) {
        // Raises the count directly, with no video played and no reward sought.
        for (int i = 0; i < videos; ++i) GlobalFunctions::AddRewardedVideo(world, 1);
    }
    bool cardOnScreen() { return world.find("AdNetwork/SponsorCard") != nullptr; }
};

TEST_F(WatchVideoTest, TheThirdVideoPaysAndThenTheOfferSaysHowLongToWait) {
    // Two videos are already counted, so the one watched below is the third. Balances are read
    // after this step, which keeps the comparison to that one video.
    watchVideos(2);
    const int coins = GlobalFunctions::GetCoins(world);
    const int gems = GlobalFunctions::GetGems(world);
    open();
    EXPECT_EQ(text("Coins/Amount"), "100");
    EXPECT_EQ(text("Gems/Amount"), "1");
    EXPECT_EQ(text("Watch/Label"), "Watch");
    ASSERT_TRUE(run.tap(std::string(kPopup) + "/Panel/Watch"));
    run.frames(2);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find(kPopup), nullptr);
    ASSERT_TRUE(cardOnScreen());
    run.seconds(platform::ads::SponsorCard::kRewardingSeconds + 0.3);
    EXPECT_EQ(GlobalFunctions::GetCoins(world), coins + 100);
    EXPECT_EQ(GlobalFunctions::GetGems(world), gems + 1);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(world), 3);
    EXPECT_TRUE(engine::log().contains("Video completed - Offer a reward to the player"));

    clock->advance(30min);
    open();
    EXPECT_EQ(text("topTxt"), "You watched too many ads, try again in 2 hours");
    EXPECT_EQ(text("Watch/Label"), "Ok");
    ASSERT_TRUE(run.tap(std::string(kPopup) + "/Panel/Watch"));
    run.frames(2);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_FALSE(cardOnScreen());
    EXPECT_EQ(world.find(kPopup), nullptr);

    // Now 90 minutes have been added since the payout instead of 30, and the hours announced drop
    // from 2 to 1.
    clock->advance(60min);
    open();
    EXPECT_EQ(text("topTxt"), "You watched too many ads, try again in 1 hours");
}

TEST_F(WatchVideoTest, AVideoClosedEarlyPaysNothingAndDoesNotCount) {
    const int coins = GlobalFunctions::GetCoins(world);
    open();
    ASSERT_TRUE(run.tap(std::string(kPopup) + "/Panel/Watch"));
    run.frames(2);
    // Two frames in, the card is closed long before its rewarding time is up, so neither coins nor
    // count may move.
    ASSERT_TRUE(run.tap(kCloseCard));
    run.seconds(1);
    EXPECT_EQ(GlobalFunctions::GetCoins(world), coins);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(world), 0);
}

TEST_F(WatchVideoTest, TheCloseButtonOnlyCloses) {
    open();
    ASSERT_TRUE(run.tap(std::string(kPopup) + "/Panel/Close"));
    run.frames(2);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find(kPopup), nullptr);
    EXPECT_FALSE(cardOnScreen());
}

}  // namespace
