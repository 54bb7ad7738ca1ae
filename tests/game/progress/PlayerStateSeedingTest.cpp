/*
 * Checks what the first frame of GlobalFunctions writes into the preference store, and what it
 * leaves alone on later starts. Tests begin a run with startRun, end it by destroying the object
 * and reopening the store, and compare either the loaded preferences or the file on disk. Seeding
 * works in groups, each guarded by one key, so the state of those keys decides what a start
 * writes. The last two tests cover the object's life across scenes and the daily reminder that
 * each start schedules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "ProgressWorld.h"
#include "engine/store/PreferenceTable.h"
#include "game/progress/DailyReminder.h"
#include "game/progress/GlobalFunctions.h"
#include "platform/Lives.h"
#include "platform/LocalNotifications.h"

namespace {

using game::GlobalFunctions;
using Store = std::map<std::string, engine::PreferenceValue>;

struct PlayerStateSeedingTest : progress_test::ProgressWorld {
    // What the file on disk holds, every key of it.
    Store onDisk() {
        // Opens the file through a table of its own, so values that are still unsaved in the
        // loaded preferences cannot slip into the result.
        engine::PreferenceTable table(storeFile());
        Store values;
        for (auto& [key, value] : table.readAll()) values.emplace(std::move(key), std::move(value));
        return values;
    }

    // Ends the run's persistent object and drops the unsaved, as quitting would.
    void quit(engine::GameObject& persistent) {
        world.destroy(persistent);
        // Lets the destroyed object go before the store is replaced beneath it.
        run.frames(1);
        reopenStore();
    }
};

// Lists the complete store expected after one first run. A key added to the seeding must be added
// here too, and the count in the test below adjusted, because the comparison is exact.
Store freshStore() {
    Store expected{{"GlobalCoins", 800},      {"GlobalGems", 10},        {"setInitialCoinsGems", 1},
                   {"UnlockedRestaurant", 1}, {"showKitchenUpgrade", 0}, {"infiniteLivesGiven", 1},
                   {"VolumeMusic", 1.0f},     {"VolumeSound", 1.0f},     {"noBurnBoost", 1},
                   {"profitBoost", 1},        {"fastCookBoost", 1}};
    // clang-format off
    for (const char* appliance : {
             "CokeMachineUpgrade", "FryUpgrade", "BurgerDishUpgrade", "HotdogDishUpgrade",
             "BurgerPanUpgrade", "HotdogPanUpgrade",
             "CoffeeMachineUpgrade", "SoupUpgrade", "PastaDishUpgrade", "SalmonDishUpgrade",
             "PastaPanUpgrade", "SalmonPanUpgrade",
             "TeaUpgrade", "ChineseSoupUpgrade", "SpringRollsDishUpgrade", "ChickenWingsDishUpgrade",
             "SpringRollsPanUpgrade", "ChickenWingsPanUpgrade", "ShrimpsPanUpgrade",
             "ShakesMachineUpgrade", "CreamBlenderUpgrade", "RectangleWaffleDishUpgrade",
             "RoundWaffleDishUpgrade", "RectangleWaffleGrillPanUpgrade",
             "RoundWaffleGrillPanUpgrade"}) {
        // clang-format on
        expected.emplace(appliance, 1);
    }
    for (const char* item : {"Aquarium_", "Tables_", "TV_", "Plants_"}) {
        for (const char* restaurant : {"1", "2", "3", "4"}) {
            expected.emplace(std::string(item) + restaurant, 0);
        }
    }
    // The lives package's own keys: full lives and the first hour of infinite lives.
    const auto seconds =
        std::chrono::floor<std::chrono::seconds>(progress_test::kStart.time_since_epoch()).count();
    // Five lives with no wait for a next one, and 3600 seconds of infinite lives. The last-seen
    // time is kept as text, unlike the three numbers before it.
    expected.emplace("Lives_Count", 5);
    expected.emplace("Lives_NextLifeSeconds", 0);
    expected.emplace("Lives_InfiniteSeconds", 3600);
    expected.emplace("Lives_LastSeenTime", std::to_string(seconds));
    return expected;
}

TEST_F(PlayerStateSeedingTest, FirstRunWritesExactlyTheStartingStoreToDisk) {
    startRun();
    EXPECT_FALSE(prefs().hasUnsavedChanges()) << "saved at the end of the seeding";
    const Store expected = freshStore();
    // Checks the expected table itself: emplace silently ignores a key that is already there, so a
    // name listed twice would make the table smaller than 56.
    ASSERT_EQ(expected.size(), 56u)
        << "11 single keys, 25 appliances, 16 interior items, 4 of lives";
    // Whole maps are compared, so a surplus key fails just as a missing or wrong one does.
    EXPECT_EQ(onDisk(), expected);
    // The text comes out as 0 of 65 although no XP key is in the store: absent XP reads as zero.
    EXPECT_EQ(GlobalFunctions::GetGameXpText(world), "0/65");
}

TEST_F(PlayerStateSeedingTest, RestartPaysNothingTwiceAndResetsNothing) {
    quit(startRun());
    // Leaves 800 - 300 = 500 coins and 10 - 10 = 0 gems. The zero matters: a balance that was
    // spent must not be mistaken for one never granted.
    GlobalFunctions::SubtractCoins(world, 300);
    GlobalFunctions::SubtractGems(world, 10);
    prefs().setInt("FryUpgrade", 3);
    prefs().setInt("Tables_2", 2);
    // A boost used up is also stored as 0. Its key is still present, and that is what must keep
    // the seeding from handing out another.
    prefs().setInt("noBurnBoost", 0);
    prefs().setInt("showKitchenUpgrade", 1);
    prefs().setFloat("VolumeMusic", 0.25f);
    ASSERT_TRUE(prefs().save());
    // Ten minutes go by with no run active, and they still count: 60 granted minutes become the 50
    // expected below.
    clock->advance(std::chrono::minutes{10});

    reopenStore();
    startRun();
    EXPECT_EQ(GlobalFunctions::GetCoins(world), 500);
    EXPECT_EQ(GlobalFunctions::GetGems(world), 0);
    EXPECT_EQ(prefs().getInt("FryUpgrade"), 3);
    EXPECT_EQ(prefs().getInt("Tables_2"), 2);
    EXPECT_EQ(prefs().getInt("noBurnBoost"), 0);
    EXPECT_EQ(prefs().getInt("profitBoost"), 1);
    EXPECT_EQ(prefs().getInt("showKitchenUpgrade"), 1);
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeMusic"), 0.25f);
    EXPECT_EQ(platform::Lives::infiniteSecondsLeft(world), 50 * 60) << "the grant is made once";
}

// For each group, the test stores the one key that the seeding looks at: setInitialCoinsGems for
// the wallet, CokeMachineUpgrade for appliances, Aquarium_1 for interior items, noBurnBoost for
// boosts and infiniteLivesGiven for lives. The rest of the group is then skipped, so a key newly
// added to a group does not reach stores that already hold its guard.
TEST_F(PlayerStateSeedingTest, GuardKeyAloneKeepsTheRestOfItsGroupAbsent) {
    prefs().setInt("setInitialCoinsGems", 1);
    prefs().setInt("CokeMachineUpgrade", 2);
    prefs().setInt("Aquarium_1", 1);
    prefs().setInt("noBurnBoost", 4);
    prefs().setInt("infiniteLivesGiven", 1);
    startRun();

    EXPECT_FALSE(prefs().hasKey("GlobalCoins")) << "the grant counts as paid";
    for (const char* absent :
         {"TeaUpgrade", "FryUpgrade", "RoundWaffleGrillPanUpgrade", "Aquarium_2", "Tables_4",
          "Plants_1", "profitBoost", "fastCookBoost"}) {
        EXPECT_FALSE(prefs().hasKey(absent)) << absent;
        // An absent key reads as 0, so code that reads an upgrade level has to cope with 0 as well
        // as the seeded 1.
        EXPECT_EQ(prefs().getInt(absent), 0) << absent;
    }
    EXPECT_EQ(prefs().getInt("CokeMachineUpgrade"), 2);
    EXPECT_EQ(prefs().getInt("Aquarium_1"), 1);
    EXPECT_EQ(prefs().getInt("noBurnBoost"), 4);
    EXPECT_EQ(platform::Lives::infiniteSecondsLeft(world), 0);
    // These two keys depend on none of the guards set above.
    EXPECT_EQ(prefs().getInt("UnlockedRestaurant"), 1) << "other groups are still seeded";
    EXPECT_EQ(prefs().getInt("showKitchenUpgrade"), 0);
}

TEST_F(PlayerStateSeedingTest, OneObjectServesTheWholeRunAndALaterCopyRemovesItself) {
    engine::GameObject& first = startRun();
    // After its first frame the object belongs to the persistent scene, which is why loading
    // another scene does not destroy it.
    EXPECT_EQ(first.scene().name(), world.persistentScene().name());
    world.scenes().registerScene("Elsewhere", [](engine::World&) {});
    ASSERT_TRUE(world.scenes().loadScene("Elsewhere"));
    run.frames(2);
    ASSERT_TRUE(GlobalFunctions::instance.refersTo(first.getComponent<GlobalFunctions>()))
        << "kept across the scene change";

    // The first start wrote to the log too. Clearing it here means that a line found below could
    // only come from the copy.
    engine::log().clear();
    // The frame inside startRun gives the second object time to notice the first and remove
    // itself. The reference returned is ignored, since its object is gone.
    startRun();
    EXPECT_TRUE(GlobalFunctions::instance.refersTo(first.getComponent<GlobalFunctions>()));
    EXPECT_EQ(world.findObjectOfType<GlobalFunctions>(), first.getComponent<GlobalFunctions>());
    EXPECT_FALSE(engine::log().contains("LocalNotifications")) << "the copy seeds nothing";
}

TEST_F(PlayerStateSeedingTest, EachStartMovesTheReminderToADayLater) {
    startRun();
    const auto& pending = GlobalFunctions::instance->notifications().pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].fireAt, progress_test::kStart + std::chrono::hours{24});
    EXPECT_EQ(pending[0].content.text,
              "Chef, Get Your Daily Reward! Come back and serve the customers!");
    EXPECT_EQ(pending[0].content.smallIcon, "Star");
    EXPECT_EQ(pending[0].content.smallIconColor, (engine::Color{0.0f, 0.6f, 1.0f, 1.0f}));

    // A separate notification list with no game attached, so the two calls can be given their own
    // times.
    platform::LocalNotifications device;
    game::DailyReminder::schedule(device, progress_test::kStart);
    game::DailyReminder::schedule(device, progress_test::kStart + std::chrono::hours{5});
    ASSERT_EQ(device.pending().size(), 1u) << "the earlier reminder is cancelled";
    // The second call came at hour 5, and 5 + 24 = 29. The delay counts from that call, so it
    // stays at one day, 86400 seconds.
    EXPECT_EQ(device.pending()[0].fireAt, progress_test::kStart + std::chrono::hours{29});
    EXPECT_EQ(device.pending()[0].delay, std::chrono::seconds{86400});
}

}  // namespace
