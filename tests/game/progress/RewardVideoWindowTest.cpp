/*
 * Checks how rewarded videos are counted and when their offers open again, using a clock that the
 * tests move by hand. Adding a video stores a count and the moment it was watched; reading the
 * count compares that moment with the clock and sets the count back to zero once two hours have
 * passed. The offers differ in how many videos close them: three on the map, one for extra time.
 * The last test covers the minutes-and-seconds text.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "ProgressWorld.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/progress/TickMoment.h"

namespace {

using namespace std::chrono_literals;
using game::GlobalFunctions;

class RewardVideos : public progress_test::ProgressWorld {
protected:
    // Adds the videos one at a time, as watching them would, so each call goes through the
    // counting.
    void watchMapVideos(int videos) {
        for (int i = 0; i < videos; ++i) GlobalFunctions::AddRewardedVideo(world, 1);
    }
};

TEST_F(RewardVideos, NoVideoWatchedReadsZeroWithoutTestingTheClock) {
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(world), 0);
    EXPECT_EQ(GlobalFunctions::checkRewardedVideoHoursPassed(world), 0.0);
    EXPECT_EQ(GlobalFunctions::GetCustomerBuyTimeVideo(world), 0);
    EXPECT_EQ(GlobalFunctions::GetDoubleCoinsVideo(world), 0);
}

TEST_F(RewardVideos, AVideoStampsTheLocalMomentOfTheClock) {
    GlobalFunctions::AddDoubleCoinsVideo(world, 1);
    EXPECT_EQ(prefs().getInt(game::keys::doubleCoinsVideo), 1);
    EXPECT_EQ(game::TickMoment::fromText(prefs().getString(game::keys::doubleCoinsVideoTime)),
              game::TickMoment::at(progress_test::kStart, true));
}

TEST_F(RewardVideos, OneMapVideoNeverRunsOut) {
    watchMapVideos(1);
    // The window starts with the third video, so after one video even a full day reads as zero
    // hours passed.
    clock->advance(24h);
    EXPECT_EQ(GlobalFunctions::checkRewardedVideoHoursPassed(world), 0.0);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(world), 1);
}

TEST_F(RewardVideos, ThreeMapVideosCloseTheOfferUntilTwoHoursAfterTheThird) {
    watchMapVideos(2);
    clock->advance(30min);
    watchMapVideos(1);
    // One minute short of two hours after the third video, though already 2 h 29 min after the
    // first two: 119 minutes are 119/60 hours.
    clock->advance(1h + 59min);
    EXPECT_NEAR(GlobalFunctions::checkRewardedVideoHoursPassed(world), 119.0 / 60.0, 1e-9);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(world), 3);
    clock->advance(1min);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(world), 0);
    // Reading the count also writes the reset back to the store.
    EXPECT_EQ(prefs().getInt(game::keys::rewardedVideo), 0);
}

TEST_F(RewardVideos, AVideoAfterTheWindowRanOutStartsACountAfresh) {
    watchMapVideos(3);
    clock->advance(5h);
    // No read comes in between, so adding must itself drop the expired count; otherwise this would
    // be video 4.
    GlobalFunctions::AddRewardedVideo(world, 1);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(world), 1);
}

TEST_F(RewardVideos, OneExtraTimeVideoClosesItsOfferForTwoHours) {
    GlobalFunctions::AddCustomerBuyTimeVideo(world, 1);
    clock->advance(2h - 1s);
    EXPECT_EQ(GlobalFunctions::GetCustomerBuyTimeVideo(world), 1);
    // The limit is inclusive: at exactly two hours the offer is open again.
    clock->advance(1s);
    EXPECT_EQ(GlobalFunctions::GetCustomerBuyTimeVideo(world), 0);
}

TEST_F(RewardVideos, AClockTurnedBackKeepsTheWindowClosed) {
    watchMapVideos(3);
    // The stored moment now lies in the future, so the hours passed are negative and below the two
    // needed.
    clock->advance(-5h);
    EXPECT_LT(GlobalFunctions::checkRewardedVideoHoursPassed(world), 0.0);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(world), 3);
}

TEST_F(RewardVideos, ALostMomentIsNamedAndLetsTheOfferOpen) {
    watchMapVideos(3);
    // Text that cannot be read as a moment counts as an expired window, so a damaged entry does
    // not block the offer for good.
    prefs().setString(game::keys::rewardedVideoTime, "yesterday");
    expectErrorLine("\"RewardedVideoTime\" holds no moment: \"yesterday\"");
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(world), 0);
}

TEST(ConvertTime, ShowsMinutesAndSecondsWithTwoDigits) {
    EXPECT_EQ(GlobalFunctions::convertTime(75.0f), "01:15");
    EXPECT_EQ(GlobalFunctions::convertTime(5.0f), "00:05");
    EXPECT_EQ(GlobalFunctions::convertTime(0.0f), "00:00");
    // 754 seconds are 12 × 60 + 34, and the fraction does not show. Minutes are not turned into
    // hours, so 6000 seconds give three digits, 100:00.
    EXPECT_EQ(GlobalFunctions::convertTime(754.4f), "12:34");
    EXPECT_EQ(GlobalFunctions::convertTime(6000.0f), "100:00");
}

}  // namespace
