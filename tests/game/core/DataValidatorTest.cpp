/*
 * Feeds the data validator the shipped JSON files, first as they are and then each with one
 * planted fault, and compares the messages it returns. Most cases are table rows: a row holds a
 * change and one expected message, and the suite for that file parses its own copy, applies the
 * change, turns it back into text and validates it. Those rows rely on the shipped files passing,
 * since a fault already there would add a second message. The later tests work on parsed
 * catalogues or on folders built under a scratch directory. One test opens real levels to tie a
 * validator constant to the kitchens' cooking clocks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/DataRoot.h"
#include "game/core/DataValidator.h"
#include "game/core/GameConstant.h"
#include "game/core/LevelDataLoader.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/RecipeDataLoader.h"
#include "game/meta/InteriorDataLoader.h"
#include "game/meta/KitchenUpgradesDataLoader.h"
#include "support/LevelSceneTest.h"
#include "support/TestSprites.h"

namespace game {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Parses the file anew on each call, so every test changes a document of its own.
json shipped(std::string_view file) {
    // A file that can't be opened leaves a failed stream; parsing that throws, so the calling test
    // fails there instead of going on with an empty document.
    std::ifstream in(locateDataDirectory() / file);
    return json::parse(in);
}

// Loaded on the first call and then shared by the tests of the process, hence const: a test that
// needs other values copies the list first. Only the loader's `data` is kept.
const std::vector<RestaurantDB>& shippedLevels() {
    static const std::vector<RestaurantDB> levels =
        loadLevelDatabase(locateDataDirectory() / kLevelsFile).data;
    return levels;
}

// Besides the test bodies, the daily reward table calls this while its rows are being built, to
// spell the full path of a picture. A static inside the function is ready on first use, whoever
// calls first.
const std::filesystem::path& shippedAssets() {
    static const std::filesystem::path assets = testing_support::gameAssetDirectory();
    return assets;
}

// Shared and const like the levels. The level checks need it because an order is judged by the
// dishes, steps and stages of its restaurant.
const std::vector<Restaurant>& shippedRecipes() {
    static const std::vector<Restaurant> recipes =
        loadRecipeCatalog(locateDataDirectory() / kRecipesFile).data;
    return recipes;
}

using Change = std::function<void(json&)>;

// Indexing by pointer creates a last field that isn't there yet, so the same helper overwrites
// `star1` and adds the misspelt `gem`. The lambda keeps its own copies of pointer and value,
// because it runs long after the row that built it.
Change set(std::string pointer, json value) {
    return [pointer = json::json_pointer(pointer), value](json& doc) { doc[pointer] = value; };
}

// Removes an array element or an object field.
Change erase(std::string pointer) {
    // The JSON library erases through the container, so the pointer is split into its parent and
    // its last part. For "/restaurantDB/3" the parent is the array `restaurantDB` and the last
    // part is the text "3".
    return [pointer = json::json_pointer(pointer)](json& doc) {
        json& parent = doc[pointer.parent_pointer()];
        if (parent.is_array()) {
            // Later elements move down by one, so taking out any but the last also shifts the
            // position of those behind it. An index past the end throws.
            parent.erase(static_cast<std::size_t>(std::stoul(pointer.back())));
        } else {
            // Erasing a key that isn't there does nothing; the row then fails for want of its
            // message.
            parent.erase(pointer.back());
        }
    };
}

// The target must be an array, or null, which becomes one; anything else throws. The new entry
// comes last, and that sets its number in the message: level 1 of restaurant 1 has two
// ExcludedFood rules, so an appended one is reported as "ExcludedFood 3".
Change append(std::string pointer, json value) {
    return [pointer = json::json_pointer(pointer), value](json& doc) {
        doc[pointer].push_back(value);
    };
}

// For faults that take two values to show. Day 1 of the daily rewards pays nothing only once both
// its `reward` and its `xpReward` are 0. The changes run in the order given, on the same document.
Change both(Change first, Change second) {
    return [=](json& doc) {
        first(doc);
        second(doc);
    };
}

// One row of a table. `what` is a view, so it must point at text that outlives the row, as string
// literals do. It also becomes the test's name and so must differ from the other rows of its
// suite.
struct BrokenCopy {
    std::string_view what;
    Change change;
    std::string message;  // the one line the validator must give
};

// GoogleTest finds this by its name and namespace when it prints a parameter. Without it a failing
// row would be shown as the raw bytes of the struct.
void PrintTo(const BrokenCopy& copy, std::ostream* out) {
    *out << copy.what;
}

// "stars out of order" runs as .../stars_out_of_order.
std::string caseName(const testing::TestParamInfo<BrokenCopy>& info) {
    // GoogleTest takes only letters, digits and underscores in a parameter's name, and refuses two
    // equal names in a suite. Two rows whose `what` differ only in punctuation, such as "four-dish
    // orders" and "four dish orders", would therefore clash.
    std::string name(info.param.what);
    for (char& c : name) {
        // The cast matters because `isalnum` is undefined for a negative `char`, which a byte
        // outside ASCII can be.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// One empty fixture for each data file, because a parameterized suite ties its rows to its own
// TEST_P, and each file goes to a different validator function.
class BrokenLevels : public testing::TestWithParam<BrokenCopy> {};
class BrokenInterior : public testing::TestWithParam<BrokenCopy> {};
class BrokenRecipes : public testing::TestWithParam<BrokenCopy> {};
class BrokenKitchenUpgrades : public testing::TestWithParam<BrokenCopy> {};
class BrokenDailyRewards : public testing::TestWithParam<BrokenCopy> {};

// The ground for all the tables below. When this fails, look here first: a fault in a shipped file
// also turns up in the altered copies of that file.
TEST(DataValidatorTest, ShippedDataPasses) {
    EXPECT_THAT(validateDataDirectory(locateDataDirectory(), shippedAssets()), IsEmpty());
}

// `ElementsAre` with one argument demands exactly one message. A change must therefore break a
// single rule, and the validator must not report follow-on faults from it. The document goes in as
// text, so the validator's own parsing is covered as well. Orders are judged against the unaltered
// catalogue.
TEST_P(BrokenLevels, GiveTheirNamedMessage) {
    json doc = shipped(kLevelsFile);
    GetParam().change(doc);
    EXPECT_THAT(validateLevelsJson(doc.dump(), shippedRecipes()), ElementsAre(GetParam().message));
}

// The interior file is checked on its own, with neither catalogue nor asset folder, so a row here
// can turn only on values inside the file.
TEST_P(BrokenInterior, GiveTheirNamedMessage) {
    json doc = shipped(kInteriorFile);
    GetParam().change(doc);
    EXPECT_THAT(validateInteriorJson(doc.dump()), ElementsAre(GetParam().message));
}

TEST_P(BrokenKitchenUpgrades, GiveTheirNamedMessage) {
    json doc = shipped(kKitchenUpgradesFile);
    GetParam().change(doc);
    EXPECT_THAT(validateKitchenUpgradesJson(doc.dump()), ElementsAre(GetParam().message));
}

// The asset folder is passed because each day names a sprite, and the validator looks for that
// picture's file on disk.
TEST_P(BrokenDailyRewards, GiveTheirNamedMessage) {
    json doc = shipped(kDailyRewardsFile);
    GetParam().change(doc);
    EXPECT_THAT(validateDailyRewardsJson(doc.dump(), shippedAssets()),
                ElementsAre(GetParam().message));
}

// Here too the real asset folder is used, so the stages a row leaves alone must have their art, or
// their messages would join the expected one.
TEST_P(BrokenRecipes, GiveTheirNamedMessage) {
    json doc = shipped(kRecipesFile);
    GetParam().change(doc);
    EXPECT_THAT(validateRecipesJson(doc.dump(), shippedAssets()), ElementsAre(GetParam().message));
}

// Pointers count from 0 and messages from 1: restaurant 2, level 14 is
// "/restaurantDB/1/levelDB/13/". The closing slash lets a row append a field name directly.
const std::string R2L14 = "/restaurantDB/1/levelDB/13/";
const std::string R1L1 = "/restaurantDB/0/levelDB/0/";
const std::string R1L30 = "/restaurantDB/0/levelDB/29/";

// Many rows sit right at a limit: 201 customers against at most 200, 1 gem against at least 2, and
// 23 customers where the number must exceed 23. 3000000000 doesn't fit in 32 bits and fails as a
// type, while 2147483647 fits and so reaches the limit of 600 seconds. Some rows lean on shipped
// values: level 1 has `levelTime` 0, so changing its `levelType` to 2 is enough to make a timed
// goal without a clock. Erasing its first ExcludedFood rule lets hot dogs back in, one level
// before their kitchen offers them.
INSTANTIATE_TEST_SUITE_P(
    DataValidatorTest, BrokenLevels,
    testing::Values(
        BrokenCopy{"stars out of order", both(set(R2L14 + "star1", 150), set(R2L14 + "star2", 120)),
                   "levels.json: restaurant 2, level 14: star2 (120) is below star1 (150)"},
        BrokenCopy{"star3 below star2", both(set(R2L14 + "star2", 260), set(R2L14 + "star3", 1)),
                   "levels.json: restaurant 2, level 14: star3 (1) is below star2 (260)"},
        BrokenCopy{"no coin goal", both(set(R1L1 + "star1", 0), set(R1L1 + "star2", 0)),
                   "levels.json: restaurant 1, level 1: star1 (0) must be positive"},
        BrokenCopy{"too few gems", set(R1L1 + "gems", 1),
                   "levels.json: restaurant 1, level 1: gems (1) must be at least 2: one star "
                   "pays 2 fewer"},
        BrokenCopy{"four-dish orders", set(R1L30 + "maxDishesPerCustomer", 4),
                   "levels.json: restaurant 1, level 30: maxDishesPerCustomer (4) must be 1, 2 "
                   "or 3"},
        BrokenCopy{"no dishes", set(R1L1 + "maxDishesPerCustomer", 0),
                   "levels.json: restaurant 1, level 1: maxDishesPerCustomer (0) must be 1, 2 "
                   "or 3"},
        BrokenCopy{"unknown goal", set(R1L1 + "levelType", 5),
                   "levels.json: restaurant 1, level 1: levelType (5) must be 1 to 4"},
        BrokenCopy{"timed goal without a clock", set(R1L1 + "levelType", 2),
                   "levels.json: restaurant 1, level 1: levelType 2 is a timed goal but "
                   "levelTime is 0"},
        BrokenCopy{"nobody comes", set(R1L1 + "customerNbr", 0),
                   "levels.json: restaurant 1, level 1: customerNbr (0) must be at least 1 when "
                   "levelTime is 0"},
        BrokenCopy{"timed level that runs out of customers", set(R1L30 + "customerNbr", 23),
                   "levels.json: restaurant 1, level 30: customerNbr (23) must exceed the 23 "
                   "customers who can come within levelTime (150) and the extra time, or the "
                   "level ends before its clock"},
        BrokenCopy{"negative clock", set(R1L1 + "levelTime", -10),
                   "levels.json: restaurant 1, level 1: levelTime (-10) must not be negative"},
        BrokenCopy{"no patience", set(R1L1 + "customerWaitingTime", 0),
                   "levels.json: restaurant 1, level 1: customerWaitingTime (0) must be positive"},
        BrokenCopy{"endless patience", set(R1L1 + "customerWaitingTime", 2147483647),
                   "levels.json: restaurant 1, level 1: customerWaitingTime (2147483647) must be "
                   "at most 600 seconds"},
        BrokenCopy{"a crowd", set(R1L30 + "customerNbr", 201),
                   "levels.json: restaurant 1, level 30: customerNbr (201) must be at most 200"},
        BrokenCopy{"levels out of order", set("/restaurantDB/0/levelDB/4/LevelNumber", 6),
                   "levels.json: restaurant 1, level 5: LevelNumber is 6, expected 5"},
        BrokenCopy{"a restaurant missing", erase("/restaurantDB/3"),
                   "levels.json: restaurantDB has 3 restaurants, expected 4"},
        BrokenCopy{"restaurants out of order",
                   set("/restaurantDB/0/RestaurantName", "BAKERY RESTAURANT"),
                   "levels.json: restaurant 1: RestaurantName is \"BAKERY RESTAURANT\", expected "
                   "\"CRISPY RESTAURANT\""},
        BrokenCopy{"a level missing", erase("/restaurantDB/2/levelDB/29"),
                   "levels.json: restaurant 3: levelDB has 29 levels, expected 30"},
        BrokenCopy{"dish of another restaurant",
                   append(R1L1 + "ExcludedFood", {{"DishName", "pastaDish"},
                                                  {"maxLevelNumber", 0},
                                                  {"maxFoodStageNumber", 0},
                                                  {"removeAllLevels", true}}),
                   "levels.json: restaurant 1, level 1, ExcludedFood 3: DishName \"pastaDish\" "
                   "is not a dish of CRISPY RESTAURANT"},
        BrokenCopy{"small order restricted",
                   append(R1L1 + "ExcludedFood", {{"DishName", "CookieDish"},
                                                  {"maxLevelNumber", 0},
                                                  {"maxFoodStageNumber", 0},
                                                  {"removeAllLevels", true}}),
                   "levels.json: restaurant 1, level 1, ExcludedFood 3: DishName \"CookieDish\" "
                   "is a CookieType dish, never drawn into an order"},
        BrokenCopy{"negative stage limit",
                   set("/restaurantDB/0/levelDB/2/ExcludedFood/0/maxFoodStageNumber", -1),
                   "levels.json: restaurant 1, level 3, ExcludedFood 1: maxFoodStageNumber (-1) "
                   "must not be negative"},
        BrokenCopy{"a rule that does nothing",
                   append(R1L1 + "ExcludedFood", {{"DishName", "burgerDish"},
                                                  {"maxLevelNumber", 0},
                                                  {"maxFoodStageNumber", 0},
                                                  {"removeAllLevels", false}}),
                   "levels.json: restaurant 1, level 1, ExcludedFood 3: limits burgerDish in "
                   "nothing: removeAllLevels is false and both limits are 0"},
        BrokenCopy{"a removed dish limited too",
                   append(R1L1 + "ExcludedFood", {{"DishName", "hotdogDish"},
                                                  {"maxLevelNumber", 1},
                                                  {"maxFoodStageNumber", 0},
                                                  {"removeAllLevels", false}}),
                   "levels.json: restaurant 1, level 1, ExcludedFood 3: limits hotdogDish, which "
                   "the level removes (removeAllLevels)"},
        BrokenCopy{"hot dogs before their kitchen", erase(R1L1 + "ExcludedFood/0"),
                   "levels.json: restaurant 1, level 1: orders may ask for hotdogDish at step 1, "
                   "stage 1, which this kitchen offers from level 2 (its Sausage)"},
        BrokenCopy{"tomato and lettuce before level 4",
                   set("/restaurantDB/0/levelDB/2/ExcludedFood", json::array()),
                   "levels.json: restaurant 1, level 3: orders may ask for burgerDish at step 2, "
                   "stage 1, which this kitchen offers from level 4 (its Tomato)"},
        BrokenCopy{"a stage beyond the kitchen",
                   set("/restaurantDB/1/levelDB/0/ExcludedFood/0/maxFoodStageNumber", 2),
                   "levels.json: restaurant 2, level 1: orders may ask for pastaDish at step 2, "
                   "stage 2, which this kitchen offers from level 3 (its Herbs)"},
        BrokenCopy{"steps no dish has", set(R1L30 + "maxFoodId", 4),
                   "levels.json: restaurant 1, level 30: maxFoodId (4) lets orders ask for step "
                   "4, but no dish left to order has 4 steps"},
        BrokenCopy{"every long dish removed",
                   set("/restaurantDB/0/levelDB/11/ExcludedFood",
                       json::parse(R"([{"DishName": "burgerDish", "maxLevelNumber": 0,
                                        "maxFoodStageNumber": 0, "removeAllLevels": true},
                                       {"DishName": "hotdogDish", "maxLevelNumber": 0,
                                        "maxFoodStageNumber": 0, "removeAllLevels": true}])")),
                   "levels.json: restaurant 1, level 12: maxFoodId (3) lets orders ask for step "
                   "2, but no dish left to order has 2 steps"},
        BrokenCopy{"no recipe step", set(R1L1 + "maxFoodId", 0),
                   "levels.json: restaurant 1, level 1: maxFoodId (0) must be at least 1"},
        BrokenCopy{"number as text", set(R2L14 + "star1", "150"),
                   "levels.json: restaurant 2, level 14: star1 must be a 32-bit integer"},
        BrokenCopy{"fraction", set(R2L14 + "gems", 2.5),
                   "levels.json: restaurant 2, level 14: gems must be a 32-bit integer"},
        BrokenCopy{"beyond 32 bits", set(R2L14 + "levelTime", 3000000000LL),
                   "levels.json: restaurant 2, level 14: levelTime must be a 32-bit integer"},
        BrokenCopy{"flag as number", set(R1L1 + "ExcludedFood/0/removeAllLevels", 1),
                   "levels.json: restaurant 1, level 1, ExcludedFood 1: removeAllLevels must be "
                   "true or false"},
        BrokenCopy{"field missing", erase(R2L14 + "gems"),
                   "levels.json: restaurant 2, level 14: gems is missing"},
        BrokenCopy{"misspelt field", set(R2L14 + "gem", 3),
                   "levels.json: restaurant 2, level 14: unknown field \"gem\""},
        BrokenCopy{"levels not a list", set("/restaurantDB/3/levelDB", json::object()),
                   "levels.json: restaurant 4: levelDB must be an array"},
        BrokenCopy{"a level not an object", set("/restaurantDB/3/levelDB/0", 7),
                   "levels.json: restaurant 4, level 1: must be a JSON object"}),
    caseName);

// Items stand in the order Aquarium, TV, Tables, Plants, so index 3 is Plants and index 2 is
// Tables. Their levels run from 0 to 3, so here "levelNumber/2" is level 2, without the shift by
// one that restaurants and items have.
const std::string R1Plants = "/InteriorUpgrade/0/levelDB/3/";
const std::string R3Tables = "/InteriorUpgrade/2/levelDB/2/";

// Messages call an item by its name when that is known and by its number otherwise, as in "item 1"
// once its name is erased. The limit on the Tables bonus comes from the shortest clock: 4 s, less
// 1 s for the booster, less a bonus of 3 s, leaves 0, so 3.0 is the first value refused. A bonus
// may not fall from one level to the next either: Plants at level 2 with 1 is below the 3 of level
// 1.
INSTANTIATE_TEST_SUITE_P(
    DataValidatorTest, BrokenInterior,
    testing::Values(
        BrokenCopy{"a restaurant missing", erase("/InteriorUpgrade/3"),
                   "interior.json: InteriorUpgrade has 3 restaurants, expected 4"},
        BrokenCopy{"restaurants out of order", set("/InteriorUpgrade/1/RestaurantNumber", "3"),
                   "interior.json: restaurant 2: RestaurantNumber is \"3\", expected \"2\""},
        BrokenCopy{"an item missing", erase("/InteriorUpgrade/1/levelDB/1"),
                   "interior.json: restaurant 2: levelDB lacks \"TV\""},
        BrokenCopy{"an unknown item",
                   append("/InteriorUpgrade/1/levelDB",
                          {{"InteriorName", "Sofa"}, {"levelNumber", json::array()}}),
                   "interior.json: restaurant 2, item 5: InteriorName \"Sofa\" is not one of "
                   "Aquarium, TV, Tables, Plants"},
        BrokenCopy{"an item twice",
                   [](json& doc) {
                       // A hand-written change, because the value to add is read from the document
                       // itself, which `append` can't do: it needs its value beforehand.
                       json& items = doc["InteriorUpgrade"][1]["levelDB"];
                       // Index 2 is Tables. The copy is a value of its own, made before the array
                       // grows, and lands behind the four shipped items; hence "item 5" in the
                       // message.
                       items.push_back(json(items[2]));
                   },
                   "interior.json: restaurant 2, item 5: \"Tables\" is listed twice"},
        BrokenCopy{"a level missing", erase(R3Tables + "levelNumber/3"),
                   "interior.json: restaurant 3, Tables: levelNumber has 3 levels, expected 4 "
                   "(0 to 3)"},
        BrokenCopy{"levels out of order", set(R3Tables + "levelNumber/2/LevelNumber", 3),
                   "interior.json: restaurant 3, Tables, level 2: LevelNumber is 3, expected 2"},
        BrokenCopy{"a bonus that falls", set(R1Plants + "levelNumber/2/waitingtime", 1),
                   "interior.json: restaurant 1, Plants, level 2: waitingtime (1) is below level "
                   "1's (3)"},
        BrokenCopy{"endless plants bonus", set(R1Plants + "levelNumber/3/waitingtime", 2147483647),
                   "interior.json: restaurant 1, Plants, level 3: waitingtime (2147483647) must be "
                   "at most 600 seconds"},
        BrokenCopy{"tables that cook at once", set(R3Tables + "levelNumber/3/extratime", 3.0),
                   "interior.json: restaurant 3, Tables, level 3: extratime (3) must be below 3 "
                   "seconds, or the shortest cooking clock (4 s, 1 s less with the fast-cook "
                   "booster) ends the moment food goes on it"},
        BrokenCopy{"slower cooking", set(R3Tables + "levelNumber/1/extratime", -0.5),
                   "interior.json: restaurant 3, Tables, level 1: extratime (-0.5) must not be "
                   "negative"},
        BrokenCopy{"a negative price", set(R3Tables + "levelNumber/1/coins", -100),
                   "interior.json: restaurant 3, Tables, level 1: coins (-100) must not be "
                   "negative"},
        BrokenCopy{"time as text", set(R3Tables + "levelNumber/1/extratime", "fast"),
                   "interior.json: restaurant 3, Tables, level 1: extratime must be a number"},
        BrokenCopy{"a nameless item", erase("/InteriorUpgrade/0/levelDB/0/InteriorName"),
                   "interior.json: restaurant 1, item 1: InteriorName is missing"},
        BrokenCopy{"an unknown field", set(R3Tables + "levelNumber/1/bonus", 5),
                   "interior.json: restaurant 3, Tables, level 1: unknown field \"bonus\""}),
    caseName);

// Below this, both rows and records count from 1 in messages: "levelDB/1/KitchenDishUpgradeDB/1"
// is level 2, record 2.
const std::string KitchenR1 = "/KitchenUpgradeDB/0/";

// How many records a row needs depends on the restaurant's appliances: at least 7 in restaurant 3
// and at least 6 in restaurant 4. The two erasing rows take out the last record, index 6 and index
// 5, and so fall short by exactly one. If an appliance is added to a kitchen, these counts and the
// shipped file have to move together.
INSTANTIATE_TEST_SUITE_P(
    DataValidatorTest, BrokenKitchenUpgrades,
    testing::Values(
        BrokenCopy{"a restaurant missing", erase("/KitchenUpgradeDB/3"),
                   "kitchen_upgrades.json: KitchenUpgradeDB has 3 restaurants, expected 4"},
        BrokenCopy{"restaurants out of order", set("/KitchenUpgradeDB/1/RestaurantNumber", 3),
                   "kitchen_upgrades.json: restaurant 2: RestaurantNumber is 3, expected 2"},
        BrokenCopy{"a row missing", erase("/KitchenUpgradeDB/1/levelDB/2"),
                   "kitchen_upgrades.json: restaurant 2: levelDB has 2 levels, expected 3 (1 to "
                   "3)"},
        BrokenCopy{"rows out of order", set(KitchenR1 + "levelDB/0/LevelNumber", 2),
                   "kitchen_upgrades.json: restaurant 1, level 1: LevelNumber is 2, expected 1"},
        BrokenCopy{"an appliance without a record",
                   erase("/KitchenUpgradeDB/2/levelDB/1/KitchenDishUpgradeDB/6"),
                   "kitchen_upgrades.json: restaurant 3, level 2: KitchenDishUpgradeDB has 6 "
                   "records, expected at least 7, one per appliance"},
        BrokenCopy{"the cream blender's record missing",
                   erase("/KitchenUpgradeDB/3/levelDB/0/KitchenDishUpgradeDB/5"),
                   "kitchen_upgrades.json: restaurant 4, level 1: KitchenDishUpgradeDB has 5 "
                   "records, expected at least 6, one per appliance"},
        BrokenCopy{"a negative price", set(KitchenR1 + "levelDB/1/KitchenDishUpgradeDB/1/gems", -2),
                   "kitchen_upgrades.json: restaurant 1, level 2, record 2: gems (-2) must not be "
                   "negative"},
        BrokenCopy{"a price as text",
                   set(KitchenR1 + "levelDB/0/KitchenDishUpgradeDB/0/coins", "150"),
                   "kitchen_upgrades.json: restaurant 1, level 1, record 1: coins must be a 32-bit "
                   "integer"}),
    caseName);

// Day numbers are the array index plus 1. The huge amount, 2000000000, still fits in 32 bits, so
// it is the cap of 100000 that refuses it and not the type check. The message about missing art
// holds the full path, with ".svg" added to the sprite's name, so it is built from the asset
// folder at run time and can't be a fixed literal.
INSTANTIATE_TEST_SUITE_P(
    DataValidatorTest, BrokenDailyRewards,
    testing::Values(
        BrokenCopy{"a day missing", erase("/rewards/6"),
                   "daily_rewards.json: rewards has 6 days, expected 7"},
        BrokenCopy{"a day paying nothing",
                   both(set("/rewards/0/reward", 0), set("/rewards/0/xpReward", 0)),
                   "daily_rewards.json: day 1: pays nothing"},
        BrokenCopy{"a negative booster count", set("/rewards/2/noBurnReward", -1),
                   "daily_rewards.json: day 3: noBurnReward (-1) must be from 0 to 100000"},
        BrokenCopy{"a huge amount", set("/rewards/6/reward", 2000000000),
                   "daily_rewards.json: day 7: reward (2000000000) must be from 0 to 100000"},
        BrokenCopy{"a picture without art", set("/rewards/3/sprite", "UI/no_such_picture"),
                   "daily_rewards.json: day 4: sprite \"UI/no_such_picture\" has no art: there "
                   "is no file " +
                       (shippedAssets() / "UI/no_such_picture.svg").string()},
        BrokenCopy{"an amount as text", set("/rewards/1/gemReward", "1"),
                   "daily_rewards.json: day 2: gemReward must be a 32-bit integer"},
        BrokenCopy{"an unknown field", set("/rewards/1/coins", 5),
                   "daily_rewards.json: day 2: unknown field \"coins\""}),
    caseName);

// Restaurant 1 has the burger as dish 0 and the hot dog as dish 1. Under LevelsNumber, index 0 is
// step 1, and under FoodStages, index 0 is stage 1.
const std::string R1 = "/Restaurants/0/";
const std::string Burger = R1 + "dish/0/LevelsNumber/";
const std::string HotDog = R1 + "dish/1/LevelsNumber/";

// The burger's first picture set to `path`, which could lead out of the asset folder.
BrokenCopy pictureOutside(std::string_view what, const std::string& path, const std::string& why) {
    // The path is used twice, in the change and in the expected message, which quotes it in full.
    // Only this one stage is altered, so the start of the message is the same for each row and
    // `why` carries the difference.
    return {what, set(Burger + "0/FoodStages/0/stageImage", path),
            "recipes.json: restaurant 1, burgerDish, step 1, stage 1: stageImage \"" + path +
                "\" must be a path inside the asset folder, but " + why};
}

// A comboName is the newly added item followed by the comboName of a stage one step earlier.
// "KetchupKetchupSausage" reads as Ketchup on "KetchupSausage", which holds Ketchup already; a
// bare "Salad" in step 3 has nothing from step 2 beneath it. Within a step no two stages may share
// a comboName, since the earlier one would take the item. Prices must rise strictly: 15 in step 3
// is refused because step 2 pays 15. The name of a million characters shows that a quoted value is
// cut to 60 and an ellipsis, so a message stays readable.
INSTANTIATE_TEST_SUITE_P(
    DataValidatorTest, BrokenRecipes,
    testing::Values(
        BrokenCopy{"a restaurant missing", erase("/Restaurants/3"),
                   "recipes.json: Restaurants has 3 restaurants, expected 4"},
        BrokenCopy{"restaurants out of order", set(R1 + "RestaurantName", "Restaurant2"),
                   "recipes.json: restaurant 1: RestaurantName is \"Restaurant2\", expected "
                   "\"Restaurant1\""},
        BrokenCopy{"a dish twice", set(R1 + "dish/2/DishName", "burgerDish"),
                   "recipes.json: restaurant 1, dish 3: DishName \"burgerDish\" is also dish 1's"},
        BrokenCopy{"a nameless dish", set(R1 + "dish/2/DishName", ""),
                   "recipes.json: restaurant 1, dish 3: DishName is empty"},
        BrokenCopy{
            "a dish a kitchen upgrade pays for renamed",
            set("/Restaurants/2/dish/1/DishName", "WingsDish"),
            "recipes.json: restaurant 3: dish has no DishName \"ChickenWingsDish\", which the "
            "kitchen upgrade ChickenWingsDishUpgrade pays for"},
        BrokenCopy{"no small orders", set("/Restaurants/1/dish/4/foodType", "Food"),
                   "recipes.json: restaurant 2: dish has no CookieType dish for the small orders"},
        BrokenCopy{"a dish without steps", set(R1 + "dish/3/LevelsNumber", json::array()),
                   "recipes.json: restaurant 1, ColaDish: LevelsNumber has no steps"},
        BrokenCopy{"steps out of order", set(Burger + "1/levelNumber", 3),
                   "recipes.json: restaurant 1, burgerDish, step 2: levelNumber is 3, expected 2"},
        BrokenCopy{"a free dish", set(Burger + "0/levelCoins", 0),
                   "recipes.json: restaurant 1, burgerDish, step 1: levelCoins (0) must be "
                   "positive"},
        BrokenCopy{"a longer dish paying no more", set(Burger + "2/levelCoins", 15),
                   "recipes.json: restaurant 1, burgerDish, step 3: levelCoins (15) must exceed "
                   "step 2's (15)"},
        BrokenCopy{"a step without stages",
                   set(R1 + "dish/2/LevelsNumber/0/FoodStages", json::array()),
                   "recipes.json: restaurant 1, FryDish, step 1: FoodStages has no stages"},
        BrokenCopy{"an item of another kitchen",
                   set(R1 + "dish/2/LevelsNumber/0/FoodStages/0/comboName", "Pasta"),
                   "recipes.json: restaurant 1, FryDish, step 1, stage 1: comboName \"Pasta\" is "
                   "not an item of this kitchen"},
        BrokenCopy{"a stage that forgets the plate beneath",
                   set(Burger + "2/FoodStages/0/comboName", "Salad"),
                   "recipes.json: restaurant 1, burgerDish, step 3, stage 1: comboName \"Salad\" "
                   "must be an item of this kitchen followed by the comboName of a stage of "
                   "step 2"},
        BrokenCopy{"an item twice on a plate",
                   set(HotDog + "2/FoodStages/0/comboName", "KetchupKetchupSausage"),
                   "recipes.json: restaurant 1, hotdogDish, step 3, stage 1: comboName "
                   "\"KetchupKetchupSausage\" adds Ketchup to a plate that already holds it"},
        BrokenCopy{"a stage another one shadows",
                   set(HotDog + "2/FoodStages/1/comboName", "MustardKetchupSausage"),
                   "recipes.json: restaurant 1, hotdogDish, step 3, stage 2: comboName "
                   "\"MustardKetchupSausage\" is also stage 1's, which takes the item first"},
        BrokenCopy{"two stages on one picture",
                   set(Burger + "2/FoodStages/1/stageImage",
                       "Graphics/Food/Restaurant1/BurgerTomatoSalad"),
                   "recipes.json: restaurant 1, burgerDish, step 3, stage 2: stageImage "
                   "\"Graphics/Food/Restaurant1/BurgerTomatoSalad\" is also the picture of "
                   "restaurant 1, burgerDish, step 3, stage 1"},
        BrokenCopy{"a huge name", set(R1 + "RestaurantName", std::string(1'000'000, 'R')),
                   "recipes.json: restaurant 1: RestaurantName is \"" + std::string(60, 'R') +
                       "…\", expected \"Restaurant1\""},
        BrokenCopy{"a stage without picture", set(Burger + "0/FoodStages/0/stageImage", ""),
                   "recipes.json: restaurant 1, burgerDish, step 1, stage 1: stageImage is empty"},
        pictureOutside("a picture above the assets", "../../../x", "it has a \"..\" part"),
        pictureOutside("a picture climbing out midway", "Graphics/Food/../../../../etc/passwd",
                       "it has a \"..\" part"),
        pictureOutside("an absolute picture path", "/x", "it is an absolute path"),
        pictureOutside("a picture path with backslashes", "Graphics\\Food\\Burger",
                       "it has a backslash"),
        pictureOutside("a picture path with an empty part", "Graphics//Food/Burger",
                       "it has an empty part"),
        pictureOutside("a picture path ending in a slash", "Graphics/Food/",
                       "it has an empty part"),
        pictureOutside("a picture path through dot", "Graphics/./Food/Burger",
                       "it has a \".\" part"),
        pictureOutside("a picture path with a control character", "Graphics/Food/Bur\nger",
                       "it has a control character")),
    caseName);

// The levels' orders follow the catalogue: a stage moved ahead of its step's earlier
// ingredients is asked for before the kitchen offers it, and one no item makes, ever.
TEST(DataValidatorTest, OrdersFollowTheCatalogue) {
    // A copy, because the catalogue is shared with the other tests and the changes below must not
    // reach them.
    std::vector<Restaurant> recipes = shippedRecipes();
    // Restaurant 2, first dish, second step: the pasta's step 2.
    auto& pastaStep2 = recipes[1].dish[0].LevelsNumber[1].FoodStages;
    // The stage that needs Herbs now comes first. Levels 1 and 2 allow the first stage of this
    // step, so their orders ask for it, though Herbs arrive only at level 3; from there on the
    // kitchen offers it and no message follows.
    std::swap(pastaStep2[0], pastaStep2[1]);
    // The swapped catalogue must still be valid in itself. Otherwise the messages below could stem
    // from a broken catalogue and not from the orders.
    ASSERT_THAT(checkRecipeCatalog(recipes, shippedAssets()), IsEmpty());
    EXPECT_THAT(checkLevelOrders(shippedLevels(), recipes),
                ElementsAre("levels.json: restaurant 2, level 1: orders may ask for pastaDish at "
                            "step 2, stage 1, which this kitchen offers from level 3 (its Herbs)",
                            "levels.json: restaurant 2, level 2: orders may ask for pastaDish at "
                            "step 2, stage 1, which this kitchen offers from level 3 (its Herbs)"));

    // Restaurant 1, FryDish, step 1, stage 1. No item of the kitchen makes "Chips", so no level
    // number can be named and the message says "never".
    recipes[0].dish[2].LevelsNumber[0].FoodStages[0].comboName = "Chips";
    // `Contains`, because the pasta swap is still in place and goes on giving its own messages
    // beside this one.
    EXPECT_THAT(checkLevelOrders(shippedLevels(), recipes),
                Contains("levels.json: restaurant 1, level 2: orders may ask for FryDish at step "
                         "1, stage 1, which this kitchen can never make"));
}

// A folder with the shipped files but `recipes` as its catalogue.
std::filesystem::path folderWith(const std::string& name, const json& recipes) {
    // Each caller passes a name of its own, so the folders don't overwrite one another.
    const auto dir = std::filesystem::path(BRASOVA_TEST_SCRATCH) / "DataValidatorTest" / name;
    // Without options, `copy_file` fails when the target exists, so files left by an earlier run
    // have to go first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto file : {kLevelsFile, kInteriorFile, kKitchenUpgradesFile, kDailyRewardsFile}) {
        std::filesystem::copy_file(locateDataDirectory() / file, dir / file);
    }
    // The stream is a temporary: it closes at the end of this statement, so the catalogue is fully
    // on disk before the caller validates the folder.
    std::ofstream(dir / kRecipesFile) << recipes.dump();
    return dir;
}

// Validates the same folder layout twice: first with a catalogue that is valid but lacks a dish,
// then with one that has a fault itself. The level checks must speak in the first case and keep
// silent in the second.
TEST(DataValidatorTest, OrdersAreCheckedAgainstASoundCatalogueOnly) {
    json recipes = shipped(kRecipesFile);
    recipes["Restaurants"][0]["dish"].erase(2);  // no fries, which the levels restrict
    // Other levels may restrict the fries too, so only one of the possible messages is asked for.
    EXPECT_THAT(validateDataDirectory(folderWith("no-fries", recipes), shippedAssets()),
                Contains("levels.json: restaurant 1, level 1, ExcludedFood 2: DishName "
                         "\"FryDish\" is not a dish of CRISPY RESTAURANT"));

    // The fries are still gone, so the levels still name a missing dish.
    recipes["Restaurants"][0]["dish"][0]["LevelsNumber"][0]["levelCoins"] = -1;
    // Exactly one message: with a fault in the catalogue itself, the level complaints of the first
    // run must not appear, as they might be mere consequences of it.
    EXPECT_THAT(validateDataDirectory(folderWith("broken", recipes), shippedAssets()),
                ElementsAre("recipes.json: restaurant 1, burgerDish, step 1: levelCoins (-1) "
                            "must be positive"));
}

// Every stage's art, checked in a scratch asset folder holding an empty file for each.
TEST(DataValidatorTest, EveryStagePictureNeedsItsArt) {
    // A folder of its own, so that files can be removed without touching the real assets.
    const auto assets =
        std::filesystem::path(BRASOVA_TEST_SCRATCH) / "DataValidatorTest" / "assets";
    std::filesystem::remove_all(assets);
    // Adds the ending to the picture's name as text, the way the expected messages spell it.
    const auto art = [&](const std::string& picture) { return assets / (picture + ".svg"); };
    for (const Restaurant& restaurant : shippedRecipes()) {
        for (const Dish& dish : restaurant.dish) {
            for (const Levels& step : dish.LevelsNumber) {
                for (const ItemStage& stage : step.FoodStages) {
                    std::filesystem::create_directories(art(stage.stageImage).parent_path());
                    // Opening the stream creates the file and the temporary closes it at once. The
                    // file stays empty, which is enough: the check asks whether it exists, not
                    // what it holds.
                    std::ofstream{art(stage.stageImage)};
                }
            }
        }
    }
    // With a file for every stage nothing may be reported, so the messages below can come only
    // from the two pictures altered next.
    ASSERT_THAT(checkRecipeCatalog(shippedRecipes(), assets), IsEmpty());

    std::filesystem::remove(art("Graphics/Food/Restaurant1/Burger"));
    std::filesystem::remove(art("Graphics/Food/Restaurant1/HotDog"));
    // A folder by the picture's name takes the place of the file. It exists, yet it must count as
    // missing art just as the removed burger does.
    std::filesystem::create_directory(art("Graphics/Food/Restaurant1/HotDog"));
    EXPECT_THAT(checkRecipeCatalog(shippedRecipes(), assets),
                ElementsAre("recipes.json: restaurant 1, burgerDish, step 1, stage 1: stageImage "
                            "\"Graphics/Food/Restaurant1/Burger\" has no art: there is no file " +
                                art("Graphics/Food/Restaurant1/Burger").string(),
                            "recipes.json: restaurant 1, hotdogDish, step 1, stage 1: stageImage "
                            "\"Graphics/Food/Restaurant1/HotDog\" has no art: there is no file " +
                                art("Graphics/Food/Restaurant1/HotDog").string()));
}

// The Tables bonus is bounded by the shortest clock the kitchens build.
class KitchenClocksTest : public testing_support::LevelSceneTest {};

// Walks the first level of each restaurant for the shortest cooking clock. The validator bounds
// the Tables bonus by a constant, and this test fails if a kitchen's clocks move away from it.
TEST_F(KitchenClocksTest, NoneIsShorterThanTheValidatorKnows) {
    // Starting at infinity means that finding no clock at all fails the comparison at the end.
    float shortest = std::numeric_limits<float>::infinity();
    // A `std::function` and not `auto`, because the lambda calls itself by name for the children.
    const std::function<void(const engine::GameObject&)> look = [&](const engine::GameObject& o) {
        if (const auto* clock = o.getComponent<CookingTimer>()) {
            shortest = std::min(shortest, clock->_timeNum);
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) look(o.child(i));
    };
    for (int restaurant = 1; restaurant <= GameConstant::RestaurantsNumber; ++restaurant) {
        openLevel(restaurant, 1);
        world.walk([&](engine::GameObject& root) {
            look(root);
            return false;  // its subtree is looked at already, hidden clocks too
        });
    }
    // Equality catches both directions: a shorter clock would let through a bonus that ends
    // cooking at once, a longer one would make the validator stricter than the game needs.
    EXPECT_EQ(shortest, kShortestCookingSeconds);
}

// Covers faults that come before any field can be checked, and each must give a single message.
// For broken syntax only the start is compared, since the rest is the JSON library's own wording.
// "[]" parses but has the wrong root type; "{}" has the right type but lacks the top field.
TEST(DataValidatorTest, SyntaxErrorsNameTheFile) {
    const auto levels = validateLevelsJson(R"({"restaurantDB": [)", shippedRecipes());
    EXPECT_THAT(levels, ElementsAre(StartsWith("levels.json: not valid JSON: ")));
    const auto interior = validateInteriorJson("");
    EXPECT_THAT(interior, ElementsAre(StartsWith("interior.json: not valid JSON: ")));
    EXPECT_THAT(validateLevelsJson("[]", shippedRecipes()),
                ElementsAre("levels.json: must be a JSON object"));
    EXPECT_THAT(validateRecipesJson("{}", shippedAssets()),
                ElementsAre("recipes.json: Restaurants is missing"));
    EXPECT_THAT(validateInteriorJson("{}"),
                ElementsAre("interior.json: InteriorUpgrade is missing"));
}

// One unreadable file must not end the run: all five are reported, in this order, each with its
// full path and the system's own error text.
TEST(DataValidatorTest, EmptyFolderLacksEveryFile) {
    const auto dir = std::filesystem::path(BRASOVA_TEST_SCRATCH) / "DataValidatorTest" / "empty";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_THAT(
        validateDataDirectory(dir, shippedAssets()),
        ElementsAre("levels.json: cannot be read from " + (dir / "levels.json").string() +
                        ": No such file or directory",
                    "interior.json: cannot be read from " + (dir / "interior.json").string() +
                        ": No such file or directory",
                    "kitchen_upgrades.json: cannot be read from " +
                        (dir / "kitchen_upgrades.json").string() + ": No such file or directory",
                    "daily_rewards.json: cannot be read from " +
                        (dir / "daily_rewards.json").string() + ": No such file or directory",
                    "recipes.json: cannot be read from " + (dir / "recipes.json").string() +
                        ": No such file or directory"));
}

// Two faults far apart, a wrong type in restaurant 1, level 1 and a missing field in restaurant 4,
// level 30, show that checking goes on after the first. The count of exactly 2 also means that a
// `star1` that is no number brings no further complaint about the order of the stars.
TEST(DataValidatorTest, EveryFaultOfACopyIsListed) {
    json doc = shipped(kLevelsFile);
    doc["restaurantDB"][0]["levelDB"][0]["star1"] = "ten";
    doc["restaurantDB"][3]["levelDB"][29].erase("star3");
    EXPECT_THAT(validateLevelsJson(doc.dump(), shippedRecipes()), SizeIs(2));
}

}  // namespace
}  // namespace game
