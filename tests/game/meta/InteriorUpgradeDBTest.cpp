/*
 * Checks the table of interior upgrades: lookup by item name and level for the restaurant held in
 * the preferences, the fallback when something is missing, and the rule that one holder serves the
 * whole run. Most lookups run on a made-up table whose records encode their own position, so a
 * wrong row shows up as a wrong number. The last test loads the shipped data instead and checks
 * its bonuses and prices. A new world and an emptied log come before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/DataRoot.h"
#include "game/meta/InteriorDataLoader.h"
#include "game/meta/InteriorUpgradeDB.h"
#include "support/ScratchStore.h"

namespace game {
namespace {

using testing::IsEmpty;

// A record whose numbers say where it sits: restaurant, item position in the file and level.
InteriorUpgradeInfo marked(int restaurant, int item, int level) {
    // The item position counts from 0 and the restaurant from 1: restaurant 3, item 3, level 2
    // gives 3 * 1000 + 3 * 100 + 2 = 3302. Fields not named here keep their defaults.
    return {.LevelNumber = level, .coins = restaurant * 1000 + item * 100 + level};
}

// Four restaurants whose items are listed in a different order in each.
std::vector<InteriorUpgrade> markedTable() {
    // Each row is one restaurant's item order. A lookup that reused one restaurant's item position
    // for another would land on the wrong record.
    const std::array<std::array<std::string_view, 4>, 4> orders{{
        {"Aquarium", "TV", "Tables", "Plants"},
        {"Plants", "Tables", "TV", "Aquarium"},
        {"TV", "Plants", "Aquarium", "Tables"},
        {"Tables", "Aquarium", "Plants", "TV"},
    }};
    std::vector<InteriorUpgrade> table;
    for (int r = 1; r <= 4; ++r) {
        InteriorUpgrade restaurant{std::to_string(r), {}};
        for (int i = 0; i < 4; ++i) {
            InteriorUpgradeLevel item{std::string(orders[r - 1][i]), {}};
            // Levels are pushed from 0 to 3, so a record's index in the vector equals its level.
            for (int level = 0; level <= 3; ++level) {
                item.levelNumber.push_back(marked(r, i, level));
            }
            restaurant.levelDB.push_back(item);
        }
        table.push_back(restaurant);
    }
    return table;
}

class InteriorUpgradeDBTest : public testing::Test {
protected:
    engine::World world;

    void SetUp() override {
        testing_support::openScratchStore(world);
        // Emptied after the store is opened, so that log checks see nothing written during setup.
        engine::log().clear();
    }

    // Adding the component is what makes it claim the shared instance or give way to an earlier
    // holder.
    InteriorUpgradeDB& addHolder(std::string name) {
        return world.createObject(std::move(name)).addComponent<InteriorUpgradeDB>();
    }
};

TEST_F(InteriorUpgradeDBTest, LookupUsesTheCurrentRestaurantWhateverTheItemOrder) {
    InteriorUpgradeDB& db = addHolder("InteriorUpgradeDB");
    db.InteriorUpgrade = markedTable();
    world.preferences()->setInt("currentRestaurant", 3);
    // "Tables" is the fourth item of restaurant 3.
    EXPECT_EQ(db.getInteriorUpgrade("Tables", 2), marked(3, 3, 2));
    // The same holder must follow a changed preference at the next lookup, with no reload.
    // Restaurant 2 lists "Tables" second, so position 1 and coins 2102 are expected.
    world.preferences()->setInt("currentRestaurant", 2);
    EXPECT_EQ(db.getInteriorUpgrade("Tables", 2), marked(2, 1, 2));
    EXPECT_FALSE(engine::log().contains("InteriorUpgradeDB"));
}

TEST_F(InteriorUpgradeDBTest, AbsentOrZeroRestaurantReadsAsTheFirst) {
    InteriorUpgradeDB& db = addHolder("InteriorUpgradeDB");
    db.InteriorUpgrade = markedTable();
    // The scratch store has no current restaurant yet. "Plants" is last in restaurant 1, which
    // makes the expected coins 1301.
    EXPECT_EQ(db.getInteriorUpgrade("Plants", 1), marked(1, 3, 1)) << "absent";
    world.preferences()->setInt("currentRestaurant", 0);
    EXPECT_EQ(db.getInteriorUpgrade("Plants", 0), marked(1, 3, 0)) << "stored as 0";
    world.setPreferences(nullptr);
    EXPECT_EQ(db.getInteriorUpgrade("TV", 3), marked(1, 1, 3)) << "no store at all";
}

TEST_F(InteriorUpgradeDBTest, WhatTheTableLacksGivesAZeroRecordAndOneLogError) {
    InteriorUpgradeDB& db = addHolder("InteriorUpgradeDB");
    db.InteriorUpgrade = markedTable();
    // One failing request and the message text it must log.
    struct Missing {
        int restaurant;
        std::string_view item;
        int level;
        std::string_view logged;
    };
    // The cases are an unknown item, a level past the end, a negative level and a restaurant past
    // the end.
    for (const Missing& ask : {Missing{1, "Sofa", 1, "no level 1 of \"Sofa\" in restaurant 1"},
                               Missing{2, "TV", 4, "no level 4 of \"TV\" in restaurant 2"},
                               Missing{2, "TV", -1, "no level -1 of \"TV\" in restaurant 2"},
                               Missing{5, "TV", 1, "no level 1 of \"TV\" in restaurant 5"}}) {
        // Cleared for each request, so the counts below belong to a single lookup; one entry in
        // total also rules out any extra message.
        engine::log().clear();
        world.preferences()->setInt("currentRestaurant", ask.restaurant);
        EXPECT_EQ(db.getInteriorUpgrade(ask.item, ask.level), InteriorUpgradeInfo{}) << ask.logged;
        EXPECT_EQ(engine::log().count(engine::LogLevel::Error, ask.logged), 1u) << ask.logged;
        EXPECT_EQ(engine::log().entries().size(), 1u);
    }
}

TEST_F(InteriorUpgradeDBTest, FirstHolderLastsTheRunAndALaterOneRemovesItself) {
    InteriorUpgradeDB& first = addHolder("InteriorUpgradeDB");
    EXPECT_EQ(&first.gameObject().scene(), &world.persistentScene());
    EXPECT_EQ(InteriorUpgradeDB::instance(), &first);

    InteriorUpgradeDB& second = addHolder("InteriorUpgradeDB copy");
    // Destruction is deferred: the copy is marked at once but can still be read here, and after
    // the next step it can no longer be found.
    EXPECT_TRUE(second.gameObject().isDestroyed());
    EXPECT_EQ(InteriorUpgradeDB::instance(), &first) << "the copy going away does not take over";
    world.step(0.02f);
    EXPECT_EQ(world.find("InteriorUpgradeDB copy"), nullptr);
    EXPECT_EQ(InteriorUpgradeDB::instance(), &first);
}

TEST_F(InteriorUpgradeDBTest, ShippedTableStartsWithoutBonusesAndEveryLevelGivesMore) {
    const auto loaded = loadInteriorTable(locateDataDirectory() / "interior.json");
    ASSERT_THAT(loaded.errors, IsEmpty());
    InteriorUpgradeDB& db = addHolder("InteriorUpgradeDB");
    db.InteriorUpgrade = loaded.data;
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        world.preferences()->setInt("currentRestaurant", restaurant);
        // Adds the four bonus fields, so one comparison works for an item whichever of them it
        // raises.
        const auto bonus = [&](std::string_view item, int level) {
            const InteriorUpgradeInfo info = db.getInteriorUpgrade(item, level);
            return info.extracoins + info.tipamount + info.waitingtime + info.extratime;
        };
        for (const auto item : kInteriorItemNames) {
            EXPECT_EQ(bonus(item, 0), 0.0f) << item << " of restaurant " << restaurant;
            for (int level = 1; level <= 3; ++level) {
                EXPECT_GT(bonus(item, level), bonus(item, level - 1))
                    << item << " level " << level << " of restaurant " << restaurant;
                EXPECT_GT(db.getInteriorUpgrade(item, level).coins, 0);
            }
        }
    }
    // A missing record also reads as zero, so this shows that the zero bonuses at level 0 came
    // from real records.
    EXPECT_FALSE(engine::log().contains("InteriorUpgradeDB"));
}

}  // namespace
}  // namespace game
