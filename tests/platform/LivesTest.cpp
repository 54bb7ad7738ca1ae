/*
 * Checks the life counter against a clock that moves only when a test advances it, so
 * twenty-minute waits are tested to the second. The fixture gives a world a fresh preference file
 * and a manual clock. Tests spend or grant lives, advance the clock, then read back the count, the
 * wait for the next life and the infinite time left. Each expected number follows from the spends
 * and advances before it in the same test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "platform/Lives.h"
#include "support/ScratchStore.h"

namespace {

using namespace std::chrono_literals;
using platform::Lives;

class LivesTest : public testing::Test {
protected:
    engine::World world;
    engine::ManualClock* clock = nullptr;  // owned by the world
    std::filesystem::path file;

    void SetUp() override {
        file = testing_support::freshScratchDir() / testing_support::kScratchStoreFile;
        world.setPreferences(std::make_unique<engine::PreferenceStore>(file));
        auto manual = std::make_unique<engine::ManualClock>(
            std::chrono::sys_days{std::chrono::year{2024} / 5 / 1});
        clock = manual.get();
        world.setClock(std::move(manual));
    }

    // An ASSERT here ends only this helper, not the test that called it. A failed spend is
    // reported, and the caller's later checks still run.
    void spend(int lives) {
        for (int i = 0; i < lives; ++i) ASSERT_TRUE(Lives::consume(world));
    }
};

TEST_F(LivesTest, SpentLivesComeBackOneEveryTwentyMinutesUpToFive) {
    EXPECT_EQ(Lives::current(world), 5) << "a new player";
    EXPECT_EQ(Lives::secondsToNextLife(world), 0);
    spend(3);
    EXPECT_EQ(Lives::current(world), 2);

    clock->advance(19min + 59s);
    EXPECT_EQ(Lives::current(world), 2);
    EXPECT_EQ(Lives::secondsToNextLife(world), 1);
    clock->advance(1s);
    EXPECT_EQ(Lives::current(world), 3);
    EXPECT_EQ(Lives::secondsToNextLife(world), 20 * 60) << "the next wait starts at once";

    clock->advance(30min);  // one more, and half of the next wait
    EXPECT_EQ(Lives::current(world), 4);
    EXPECT_EQ(Lives::secondsToNextLife(world), 10 * 60);
    clock->advance(24h);
    EXPECT_EQ(Lives::current(world), 5);
    EXPECT_EQ(Lives::secondsToNextLife(world), 0);
}

TEST_F(LivesTest, NoLifeLeftMeansNothingToSpendUntilOneComesBack) {
    spend(5);
    EXPECT_EQ(Lives::current(world), 0);
    EXPECT_FALSE(Lives::consume(world));
    EXPECT_EQ(Lives::current(world), 0);
    Lives::fill(world);
    EXPECT_EQ(Lives::current(world), 5);
    EXPECT_EQ(Lives::secondsToNextLife(world), 0);
}

TEST_F(LivesTest, TimeGoesOnWhileTheGameIsClosed) {
    spend(2);
    ASSERT_TRUE(world.preferences()->save());
    // Dropping the store means the next one has just the saved file to read from. Two lives were
    // spent and 45 minutes cover both 20-minute waits, so the count is back at 5.
    world.setPreferences(nullptr);
    clock->advance(45min);
    world.setPreferences(std::make_unique<engine::PreferenceStore>(file));
    EXPECT_EQ(Lives::current(world), 5);
}

TEST_F(LivesTest, TurningTheClockBackGivesNothingAndStretchesNoWait) {
    spend(1);
    clock->advance(10min);
    EXPECT_EQ(Lives::secondsToNextLife(world), 10 * 60);
    Lives::grantInfinite(world, 30);

    // Neither wait may grow by the 72 hours: both read the same just after the jump as before it,
    // and count down again from the new time.
    clock->advance(-72h);
    EXPECT_EQ(Lives::current(world), 5) << "infinite lives still run";
    EXPECT_EQ(Lives::secondsToNextLife(world), 10 * 60);
    EXPECT_EQ(Lives::infiniteSecondsLeft(world), 30 * 60);

    clock->advance(10min);
    EXPECT_EQ(Lives::secondsToNextLife(world), 0) << "the life is back after the rest of its wait";
    EXPECT_EQ(Lives::infiniteSecondsLeft(world), 20 * 60);
}

TEST_F(LivesTest, InfiniteLivesSpendNothingAndExpire) {
    spend(4);
    Lives::grantInfinite(world, 60);
    EXPECT_EQ(Lives::current(world), 5);
    // Four spent leaves 1. These three succeed but cost nothing, and 60 minutes bring three back,
    // so 4 are left when the grant ends.
    spend(3);
    clock->advance(59min + 59s);
    EXPECT_EQ(Lives::infiniteSecondsLeft(world), 1);
    clock->advance(1s);
    EXPECT_EQ(Lives::infiniteSecondsLeft(world), 0);
    EXPECT_EQ(Lives::current(world), 4) << "the one left and three back in the hour; none spent";

    // Down to 0 just as a full wait begins. The 30 minutes of the two grants bring one life at 20
    // and leave 10 of the next wait.
    spend(4);
    Lives::grantInfinite(world, 15);
    Lives::grantInfinite(world, 15);  // grants add up
    EXPECT_EQ(Lives::current(world), 5);
    clock->advance(30min);
    EXPECT_EQ(Lives::infiniteSecondsLeft(world), 0);
    EXPECT_EQ(Lives::current(world), 1) << "the life that came back after 20 of those 30 minutes";
    EXPECT_EQ(Lives::secondsToNextLife(world), 10 * 60);
}

}  // namespace
