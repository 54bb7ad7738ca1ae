/*
 * Covers the level data from JSON text to lookup. The loader turns a document into restaurant
 * records plus a list of errors, and the database component holds such records and finds a level
 * by restaurant and level number. The component is also found through its world, where one copy at
 * a time is in use. Lookup failures show up in the engine log, so the tests depend on that log
 * being empty when they start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/core/DataRoot.h"
#include "game/core/LevelDataLoader.h"
#include "game/core/LevelDatabase.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test a world of its own. The log is reached through engine::log() and not through the
// world, so it has to be cleared separately or entries from earlier tests would be counted.
class GameLevelsDBTest : public testing::Test {
protected:
    engine::World world;

    void SetUp() override { engine::log().clear(); }

    // The component belongs to the world, so the returned reference must not be used once its
    // object has been destroyed and a step has run.
    GameLevelsDB& addDatabase(std::string name) {
        return world.createObject(std::move(name)).addComponent<GameLevelsDB>();
    }
};

TEST_F(GameLevelsDBTest, FirstCopyIsInUseAndALaterCopyRemovesItsOwnObject) {
    EXPECT_EQ(GameLevelsDB::instance(world), nullptr) << "no database in the scene yet";
    GameLevelsDB& first = addDatabase("LevelsDB");
    EXPECT_EQ(GameLevelsDB::instance(world), &first);

    GameLevelsDB& second = addDatabase("LevelsDB copy");
    // The copy is marked as destroyed as soon as it is added, but its reference is still usable
    // here. After the step below the test looks it up by name instead.
    EXPECT_TRUE(second.gameObject().isDestroyed());
    EXPECT_EQ(GameLevelsDB::instance(world), &first) << "the copy on its way out never stands in";
    world.step(0.02f);
    EXPECT_EQ(world.find("LevelsDB copy"), nullptr);
    EXPECT_NE(world.find("LevelsDB"), nullptr);
    EXPECT_EQ(GameLevelsDB::instance(world), &first);
}

TEST_F(GameLevelsDBTest, ANewSceneDatabaseIsUsedOnceTheOldOneIsGone) {
    engine::GameObject& old = addDatabase("Old").gameObject();
    // The step completes the removal, and only then is the world asked again. A database added
    // afterwards must count as the first one, not as a copy to be removed.
    world.destroy(old);
    world.step(0.02f);
    EXPECT_EQ(GameLevelsDB::instance(world), nullptr);
    GameLevelsDB& next = addDatabase("Next");
    EXPECT_EQ(GameLevelsDB::instance(world), &next);
    EXPECT_FALSE(next.gameObject().isDestroyed());
}

TEST_F(GameLevelsDBTest, LevelIsFoundByRestaurantAndLevelNumberFromOne) {
    GameLevelsDB& db = addDatabase("LevelsDB");
    // The last record of B sets no LevelNumber, yet level(2, 3) must find it: the lookup goes by
    // position, here restaurantDB[1].levelDB[2].
    db.restaurantDB = {{"A", {{.LevelNumber = 1}, {.LevelNumber = 2}}},
                       {"B", {{.LevelNumber = 1}, {.LevelNumber = 2}, {.customerNbr = 33}}}};
    const LevelDB* level = db.level(2, 3);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->customerNbr, 33);
    // Comparing addresses shows that the caller gets a pointer to the database's own record, not
    // to a copy.
    EXPECT_EQ(db.level(1, 2), &db.restaurantDB[0].levelDB[1]);
    EXPECT_FALSE(engine::log().contains("GameLevelsDB"));
}

TEST_F(GameLevelsDBTest, MissingLevelGivesNothingAndOneLogError) {
    GameLevelsDB& db = addDatabase("LevelsDB");
    db.restaurantDB = {{"A", {{}, {}}}, {"B", {{}}}};
    // A has two levels and B has one. The pairs fall just below and just above the restaurants,
    // below the first level, past the last level of A, on a level that A has but B lacks, and on
    // negative numbers.
    const std::vector<std::pair<int, int>> missing{{0, 1}, {3, 1}, {1, 0},
                                                   {1, 3}, {2, 2}, {-1, -1}};
    for (const auto& [restaurant, level] : missing) {
        // Cleared for each pair so that the counts below belong to this one lookup.
        engine::log().clear();
        EXPECT_EQ(db.level(restaurant, level), nullptr) << restaurant << "/" << level;
        EXPECT_EQ(engine::log().count(engine::LogLevel::Error,
                                      "GameLevelsDB: no level " + std::to_string(level) +
                                          " in restaurant " + std::to_string(restaurant)),
                  1u);
        // The count above covers only the expected message; this one rules out further entries of
        // any kind.
        EXPECT_EQ(engine::log().entries().size(), 1u);
    }
}

// The three star limits differ, so swapping two of them in the loader would fail the comparison.
// The two excluded dishes cover both values of removeAllLevels and must keep their order.
TEST(LevelDataLoaderTest, EveryFieldLandsInItsRecordField) {
    const auto loaded = parseLevelDatabase(R"({"restaurantDB": [{
        "RestaurantName": "CRISPY RESTAURANT",
        "levelDB": [{"LevelNumber": 7, "gems": 3, "customerNbr": 11, "maxFoodId": 2,
                     "levelType": 4, "customerWaitingTime": 45, "levelTime": 90,
                     "star1": 100, "star2": 150, "star3": 200, "maxDishesPerCustomer": 2,
                     "ExcludedFood": [
                         {"DishName": "hotdogDish", "maxLevelNumber": 1,
                          "maxFoodStageNumber": 2, "removeAllLevels": false},
                         {"DishName": "FryDish", "maxLevelNumber": 0,
                          "maxFoodStageNumber": 0, "removeAllLevels": true}]}]}]})");
    // Checked first so that a failure prints the loader's own messages, and so that data[0] is not
    // touched when nothing was loaded.
    ASSERT_THAT(loaded.errors, IsEmpty());
    ASSERT_EQ(loaded.data.size(), 1u);
    EXPECT_EQ(loaded.data[0].RestaurantName, "CRISPY RESTAURANT");
    const LevelDB expected{.LevelNumber = 7,
                           .gems = 3,
                           .customerNbr = 11,
                           .maxFoodId = 2,
                           .levelType = 4,
                           .customerWaitingTime = 45,
                           .levelTime = 90,
                           .star1 = 100,
                           .star2 = 150,
                           .star3 = 200,
                           .maxDishesPerCustomer = 2,
                           .ExcludedFood = {{"hotdogDish", 1, 2, false}, {"FryDish", 0, 0, true}}};
    // Besides comparing the fields, this requires exactly one level in the restaurant.
    EXPECT_THAT(loaded.data[0].levelDB, ElementsAre(expected));
}

// Runs on the game's real data file, so adding or dropping a restaurant or level there means
// changing the counts here.
TEST(LevelDataLoaderTest, ShippedFileHoldsFourRestaurantsOfThirtyLevels) {
    const auto loaded = loadLevelDatabase(locateDataDirectory() / "levels.json");
    ASSERT_THAT(loaded.errors, IsEmpty());
    ASSERT_EQ(loaded.data.size(), 4u);
    for (const auto& restaurant : loaded.data) EXPECT_EQ(restaurant.levelDB.size(), 30u);
    // The first level of the game has no hot dogs or fries yet: their kitchen opens at 2.
    const auto& first = loaded.data[0].levelDB[0];
    EXPECT_EQ(first.maxDishesPerCustomer, 1);
    EXPECT_EQ(first.levelTime, 0);
    // Exactly these two dishes, in this order; a further excluded dish in the file would fail.
    EXPECT_THAT(first.ExcludedFood, ElementsAre(ExcludedFood{"hotdogDish", 0, 0, true},
                                                ExcludedFood{"FryDish", 0, 0, true}));
}

TEST(LevelDataLoaderTest, UnreadableFileIsNamedWithItsPath) {
    const auto missing = std::filesystem::path(BRASOVA_TEST_SCRATCH) / "nowhere" / "levels.json";
    const auto loaded = loadLevelDatabase(missing);
    // The same wording that readDataFile gives for a missing file, so the reason reaches the
    // loader's caller in full.
    EXPECT_THAT(loaded.errors, ElementsAre("levels.json: cannot be read from " + missing.string() +
                                           ": No such file or directory"));
    // A failed load reports its errors with no records beside them.
    EXPECT_THAT(loaded.data, IsEmpty());
}

}  // namespace
}  // namespace game
