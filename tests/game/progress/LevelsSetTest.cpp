/*
 * Checks how the chosen restaurant and level, the per-level records and the running counters go
 * through the preference store, and how a level's settings reach the shared GameSetting state.
 * Tests write a selection into the store, call the static LevelsSet functions, then read back
 * either the store keys or the GameSetting fields. GameSetting is static, so values set by one
 * load are still there at the next, and the loading tests rely on that to show what a load must
 * clear. A second fixture adds a small level database; the first has none, which one test uses as
 * its failure case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelCounters.h"
#include "ProgressWorld.h"
#include "engine/Log.h"
#include "game/core/GameSetting.h"
#include "game/core/LevelDatabase.h"
#include "game/progress/LevelsSet.h"

namespace {

using game::GameSetting;
using game::LevelsSet;
using testing::ElementsAre;

struct LevelsSetTest : progress_test::ProgressWorld {
    // Writes the restaurant number straight into the store instead of parsing it from a map
    // object's name, so tests can also select values such as 0 and -1.
    void selectLevel(int restaurant, int level) {
        prefs().setInt("currentRestaurant", restaurant);
        LevelsSet::SetCurrentRestaurantLevel(world, level);
    }
};

// Both getters must treat an absent key and a stored 0 alike, as 1. The last selection, 4 and 17,
// shows that the 1 is a fallback and not a fixed answer.
TEST_F(LevelsSetTest, NothingStoredOrZeroReadsAsLevelOneOfRestaurantOne) {
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(world), 1);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(world), 1);
    selectLevel(0, 0);
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(world), 1);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(world), 1);
    selectLevel(4, 17);
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(world), 4);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(world), 17);
}

TEST_F(LevelsSetTest, MapObjectNameGivesTheRestaurantByItsFirstNumber) {
    expectErrorLine("LevelsSet: no restaurant number");
    // The first unbroken run of digits counts, wherever it stands: "R12_level_4" gives 12, not 4
    // and not 124, and a bare "7" is enough.
    const struct {
        const char* name;
        int restaurant;
    } cases[] = {{"Restaurant3", 3}, {"Restaurant2Button", 2}, {"R12_level_4", 12}, {"7", 7}};
    for (const auto& c : cases) {
        LevelsSet::SetCurrentRestaurant(world, c.name);
        EXPECT_EQ(prefs().getInt("currentRestaurant"), c.restaurant) << c.name;
    }

    // The first name has no digits and the second has a number beyond the largest 32-bit int,
    // 2147483647. Both must log the error and leave the 7 stored by the last case above.
    LevelsSet::SetCurrentRestaurant(world, "Restaurant");
    LevelsSet::SetCurrentRestaurant(world, "Restaurant99999999999");
    EXPECT_EQ(prefs().getInt("currentRestaurant"), 7)
        << "a name without a usable number changes nothing";
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "no restaurant number"), 2u);
}

TEST_F(LevelsSetTest, ButtonHandlerTakesTheRestaurantOfItsMapObject) {
    engine::GameObject& mapRestaurant = world.createObject("Restaurant4");
    auto& levels = world.createObject("Levels").addComponent<LevelsSet>();
    // No frame has run yet, so the static instance must already be set when addComponent returns.
    EXPECT_TRUE(LevelsSet::instance.refersTo(&levels));
    levels.MapRestaurant = mapRestaurant.handle();
    // The handler has no argument: it reaches the number through the object in MapRestaurant,
    // whose name "Restaurant4" gives 4. MapRestaurant must therefore be set before the call.
    levels.SetCurrentRestaurant();
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(world), 4);
}

TEST_F(LevelsSetTest, LevelRecordIsStoredUnderItsKeyAndSurvivesAReopen) {
    selectLevel(3, 7);
    // An empty array is how a level without a record reads, so callers must check for it before
    // they index into the result.
    EXPECT_TRUE(LevelsSet::getCurrentLevelRestaurantArray(world).empty()) << "never won";
    // The six values all differ, so two fields swapped in the record would show. The stored order
    // is a leading 1, then stars, coins, XP, gems, customers and dishes.
    GameSetting::Current_Stars = 2;
    GameSetting::Current_Coins = 150;
    GameSetting::Current_XP = 40;
    GameSetting::Current_Gems = 3;
    GameSetting::customersServed = 9;
    GameSetting::dishesServed = 14;
    LevelsSet::setCurrentLevelRestaurantArray(world);
    ASSERT_TRUE(prefs().hasKey("Restaurant3_level_7"));
    // Without this save the record would be lost, because reopenStore drops whatever has not
    // reached the disk.
    ASSERT_TRUE(prefs().save());

    reopenStore();
    EXPECT_THAT(prefs().getIntArray("Restaurant3_level_7"), ElementsAre(1, 2, 150, 40, 3, 9, 14));
    EXPECT_THAT(LevelsSet::getCurrentLevelRestaurantArray(world),
                ElementsAre(1, 2, 150, 40, 3, 9, 14));
    // The key holds both numbers, so the next level of the same restaurant still has no record.
    selectLevel(3, 8);
    EXPECT_TRUE(LevelsSet::getCurrentLevelRestaurantArray(world).empty());
}

TEST_F(LevelsSetTest, CountersAddUpUnderTheCurrentRestaurantsKeys) {
    selectLevel(2, 5);
    // The argument is the star rating whose counter goes up by one, not an amount to add: 3, 3 and
    // 1 leave two under Stars_3 and one under Stars_1.
    LevelsSet::setStarsNbrLevels(world, 3);
    LevelsSet::setStarsNbrLevels(world, 3);
    LevelsSet::setStarsNbrLevels(world, 1);
    LevelsSet::setNbrCompletedLevelsPerRestaurant(world);
    // Here the argument is an amount, and it may be negative: 12 - 2 leaves 10 dishes, and 6 - 8
    // leaves -2 customers.
    LevelsSet::setTotalDishesServed(world, 12);
    LevelsSet::setTotalDishesServed(world, -2);  // a replay passes a difference
    LevelsSet::setTotalCustomersServed(world, 6);
    LevelsSet::setTotalCustomersServed(world, -8);

    EXPECT_EQ(prefs().getInt("Restaurant2_Stars_3"), 2);
    EXPECT_EQ(prefs().getInt("Restaurant2_Stars_1"), 1);
    EXPECT_EQ(prefs().getInt("Restaurant2_NbrLevelsCompleted"), 1);
    EXPECT_EQ(prefs().getInt("Restaurant2_totalDishes"), 10);
    EXPECT_EQ(prefs().getInt("Restaurant2_totalCustomers"), -2) << "totals have no floor";
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(world, 3), 2);
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(world, 2), 0);
    EXPECT_EQ(LevelsSet::getTotalDishesServed(world), 10);

    // The level number stays 5, so the zeros below come from the change of restaurant alone.
    selectLevel(1, 5);
    EXPECT_EQ(LevelsSet::getNbrCompletedLevelsPerRestaurant(world), 0)
        << "restaurant 1 has its own";
    EXPECT_EQ(LevelsSet::getTotalCustomersServed(world), 0);
}

TEST_F(LevelsSetTest, TotalsSaturateInsteadOfWrappingRound) {
    // With nothing selected, restaurant 1 is current, hence this key. Adding 100 would give
    // 2147483700, which is 53 above the int maximum, so the total must stop at 2147483647.
    prefs().setInt("Restaurant1_totalDishes", 2147483600);
    LevelsSet::setTotalDishesServed(world, 100);
    EXPECT_EQ(LevelsSet::getTotalDishesServed(world), 2147483647);
}

// Builds a record whose star thresholds are one, two and three times star1, so 90 gives 90, 180
// and 270 and a mixed-up threshold shows in the expectations.
game::LevelDB level(int customers, int gems, int star1, int type, int seconds) {
    game::LevelDB record;
    record.gems = gems;
    record.customerNbr = customers;
    record.maxFoodId = 2;
    record.levelType = type;
    record.customerWaitingTime = 30;
    record.levelTime = seconds;
    record.star1 = star1;
    record.star2 = star1 * 2;
    record.star3 = star1 * 3;
    record.maxDishesPerCustomer = 2;
    return record;
}

// Adds a database with two restaurants: the first has two levels, the second has one. Restaurant
// and level numbers count from 1 in list order, so restaurant 2, level 1 is the "BAKERY" record
// with star1 of 60.
struct LevelLoadTest : LevelsSetTest {
    void SetUp() override {
        // The base SetUp must come first, since it prepares the world in which the database object
        // is created.
        LevelsSetTest::SetUp();
        auto& database = world.createObject("GameLevelsDB").addComponent<game::GameLevelsDB>();
        game::LevelDB second = level(12, 5, 90, 3, 120);
        // Just this one record excludes a dish, so a list left over from it can be noticed after
        // loading another level.
        second.ExcludedFood = {{"Fries", 1, 0, false}};
        database.restaurantDB = {{"CRISPY", {level(8, 3, 40, 1, 0), second}},
                                 {"BAKERY", {level(10, 4, 60, 2, 90)}}};
    }

    // What a level played leaves behind in the shared level state: lost on its clock with
    // a combo running, after an earlier win.
    static void playSomething() {
        GameSetting::_gameState = GameSetting::GameState::isGameover;
        GameSetting::currentTimeLevel = 14;
        GameSetting::Current_Coins = 75;
        GameSetting::Current_XP = 12;
        GameSetting::Current_Bonus = 6;
        GameSetting::Current_Stars = 2;
        GameSetting::customersServed = 7;
        GameSetting::dishesServed = 11;
        GameSetting::foodBurned = 2;
        GameSetting::customersLeftUnserved = 1;
        GameSetting::gameLoseType = GameSetting::LoseType::TimeOut;
        GameSetting::fastCookBoostActive = true;
        GameSetting::profitBoostActive = true;
        GameSetting::burnBoostActive = true;
        GameSetting::customerBuyTimeActivated = true;
        GameSetting::countComboDishesServed = 3;
        GameSetting::countComboTimer = 2.5f;
    }

    // Everything that is not copied from the level's record.
    static void expectStateCleared() {
        EXPECT_EQ(GameSetting::_gameState, GameSetting::GameState::isPlaying);
        EXPECT_EQ(GameSetting::currentTimeLevel, 0);
        progress_test::expectCountersCleared();
    }
};

// No selection is stored, so the load goes through the fallback to 1 and 1 and takes the first
// "CRISPY" record.
TEST_F(LevelLoadTest, FreshStoreLoadsLevelOneOfRestaurantOne) {
    LevelsSet::loadLevelGameplayInfo(world);
    EXPECT_EQ(GameSetting::currentRestaurant, 1);
    EXPECT_EQ(GameSetting::currentLevel, 1);
    EXPECT_EQ(GameSetting::CUS_NUM, 8);
    EXPECT_EQ(GameSetting::initialCustomerNumber, 8);
    EXPECT_EQ(GameSetting::Current_Gems, 3);
    EXPECT_EQ(GameSetting::STAR1, 40);
    // The record holds the type as the number 1, and loading turns it into the enum value. The
    // second level's 3 becomes NoBurn in the same way.
    EXPECT_EQ(GameSetting::levelType, GameSetting::LevelType::Customers);
    EXPECT_EQ(GameSetting::TIME_LEVEL, 0);
}

TEST_F(LevelLoadTest, EachLevelStartsFromClearedCountersWithItsOwnRecord) {
    LevelsSet::loadLevelGameplayInfo(world);
    playSomething();
    // Raises the running customer count from 8 to 10. The next load must overwrite it with the
    // record's 12 instead of building on it, and initialCustomerNumber must match.
    GameSetting::CUS_NUM += 2;  // extra time taken

    LevelsSet::SetCurrentRestaurantLevel(world, 2);
    LevelsSet::loadLevelGameplayInfo(world);
    expectStateCleared();
    EXPECT_EQ(GameSetting::currentLevel, 2);
    EXPECT_EQ(GameSetting::CUS_NUM, 12);
    EXPECT_EQ(GameSetting::initialCustomerNumber, 12);
    EXPECT_EQ(GameSetting::Current_Gems, 5);
    EXPECT_EQ(GameSetting::TIME_LEVEL, 120);
    EXPECT_EQ(GameSetting::TIME_CUS, 30);
    EXPECT_EQ(GameSetting::STAR1, 90);
    EXPECT_EQ(GameSetting::STAR2, 180);
    EXPECT_EQ(GameSetting::STAR3, 270);
    EXPECT_EQ(GameSetting::maxFoodId, 2);
    EXPECT_EQ(GameSetting::NUM_FOOD, 2);
    EXPECT_EQ(GameSetting::levelType, GameSetting::LevelType::NoBurn);
    EXPECT_EQ(GameSetting::maxDishesPerCustomer, 2);
    ASSERT_EQ(GameSetting::excludedFood.size(), 1u);
    EXPECT_EQ(GameSetting::excludedFood[0].DishName, "Fries");

    // The counters are dirtied again so that the second change of level, this time to another
    // restaurant, has something to clear as well.
    playSomething();
    selectLevel(2, 1);
    LevelsSet::loadLevelGameplayInfo(world);
    expectStateCleared();
    EXPECT_EQ(GameSetting::currentRestaurant, 2);
    EXPECT_EQ(GameSetting::STAR1, 60);
    EXPECT_TRUE(GameSetting::excludedFood.empty());
}

TEST_F(LevelLoadTest, MissingLevelLogsOneErrorAndLeavesTheStateCleared) {
    expectErrorLine("GameLevelsDB: no level");
    // Level 2 is loaded first because it fills the fields that must not leak: 12 customers, a time
    // limit of 120 and an excluded dish.
    LevelsSet::SetCurrentRestaurantLevel(world, 2);
    LevelsSet::loadLevelGameplayInfo(world);
    playSomething();

    // Restaurant 2 has a single level, so 31 lies past the end of its list. The selected numbers
    // are still copied to GameSetting, while the fields that come from a record go to zero or
    // empty.
    selectLevel(2, 31);
    LevelsSet::loadLevelGameplayInfo(world);
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, ""), 1u);
    expectStateCleared();
    EXPECT_EQ(GameSetting::currentRestaurant, 2);
    EXPECT_EQ(GameSetting::currentLevel, 31);
    EXPECT_EQ(GameSetting::CUS_NUM, 0) << "nothing of the level before may pass for this one";
    EXPECT_EQ(GameSetting::STAR1, 0);
    EXPECT_EQ(GameSetting::TIME_LEVEL, 0);
    EXPECT_TRUE(GameSetting::excludedFood.empty());

    // Unlike 0, a restaurant of -1 does not fall back to 1: restaurant 1 does have a level 1,
    // which would load without a second error.
    selectLevel(-1, 1);
    LevelsSet::loadLevelGameplayInfo(world);
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, ""), 2u);
}

// Uses the plain fixture, whose world has no GameLevelsDB. The load must report that once and
// return with no customers set.
TEST_F(LevelsSetTest, LevelStartWithoutADatabaseLogsOneError) {
    expectErrorLine("no level database");
    LevelsSet::loadLevelGameplayInfo(world);
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, ""), 1u);
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "no level database"), 1u);
    EXPECT_EQ(GameSetting::CUS_NUM, 0);
}

}  // namespace
