/*
 * Holds the recipe loader to two things: the catalogue that ships with the game must load, pass
 * its checks and contain what the tutorials order, and a damaged catalogue must be reported with
 * the exact place of the damage. The damaged copies are made in memory by parsing the shipped
 * file, changing one spot and handing the dumped text to the parser, so the file on disk is only
 * read. The edits address restaurants, dishes, steps and stages by position, so reordering the
 * shipped data can break these tests even when the data is still valid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/core/DataRoot.h"
#include "game/core/DataValidator.h"
#include "game/kitchen/RecipeDataLoader.h"
#include "support/TestSprites.h"

namespace game {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Reads and parses the file again on each call, so an edit made to one copy cannot leak into the
// next case. A file that does not parse makes json::parse throw, which fails the calling test.
json shippedCatalogue() {
    std::ifstream in(locateDataDirectory() / kRecipesFile);
    return json::parse(in);
}

// A dish of the right name with fewer than `steps` recipe steps is passed over, and the search
// goes on to later dishes of that name. The result is null when none fits; otherwise it points
// into the restaurant's own list, so the catalogue must outlive it.
const Dish* findDish(const Restaurant& restaurant, std::string_view name, std::size_t steps) {
    const auto it = std::find_if(
        restaurant.dish.begin(), restaurant.dish.end(),
        [&](const Dish& d) { return d.DishName == name && d.LevelsNumber.size() >= steps; });
    return it == restaurant.dish.end() ? nullptr : &*it;
}

TEST(RecipeDataLoaderTest, ShippedCatalogueLoadsAndPassesItsChecks) {
    const auto loaded = loadRecipeCatalog(locateDataDirectory() / kRecipesFile);
    ASSERT_THAT(loaded.errors, IsEmpty());
    // Has to be an ASSERT, because data[0] is indexed below without a bounds check.
    ASSERT_EQ(loaded.data.size(), 4u);
    EXPECT_THAT(checkRecipeCatalog(loaded.data, testing_support::gameAssetDirectory()), IsEmpty());

    const Dish* burger = findDish(loaded.data[0], "burgerDish", 1);
    ASSERT_NE(burger, nullptr);
    EXPECT_EQ(burger->foodType, Dish::FoodType::Food);
    EXPECT_EQ(burger->LevelsNumber[0],
              (Levels{1, 10, {{"Meat", "Graphics/Food/Restaurant1/Burger"}}}));
    const Dish* cola = findDish(loaded.data[0], "ColaDish", 1);
    ASSERT_NE(cola, nullptr);
    EXPECT_EQ(cola->foodType, Dish::FoodType::Drink);
}

// The scripted orders of the tutorials: dish, recipe step and stage (from 0) per restaurant.
struct TutorialOrder {
    int restaurant;
    const char* dish;
    std::size_t step;
    std::size_t stage;
};

TEST(RecipeDataLoaderTest, ShippedCatalogueHasEveryTutorialOrderAndASmallOrder) {
    const auto catalogue = loadRecipeCatalog(locateDataDirectory() / kRecipesFile).data;
    // The orders index the catalogue with restaurant - 1 for restaurants 1 to 4, so a shorter list
    // must stop the test here.
    ASSERT_EQ(catalogue.size(), 4u);
    const TutorialOrder orders[] = {
        {1, "burgerDish", 1, 0},         {1, "burgerDish", 2, 0},
        {1, "ColaDish", 1, 0},           {1, "hotdogDish", 1, 0},
        {1, "hotdogDish", 2, 0},         {1, "FryDish", 1, 0},
        {2, "pastaDish", 2, 0},          {2, "pastaDish", 3, 2},
        {2, "pastaDish", 3, 1},          {2, "CoffeeDish", 1, 0},
        {2, "fishDish", 2, 0},           {2, "SoupDish", 1, 0},
        {3, "SpringRollsDish", 2, 0},    {3, "SpringRollsDish", 3, 3},
        {3, "SpringRollsDish", 4, 0},    {3, "ChineseTeaDish", 1, 0},
        {3, "ChickenWingsDish", 2, 0},   {3, "SoupDish", 1, 0},
        {3, "ShrimpsDish", 2, 0},        {4, "SquaredWafflesDish", 2, 0},
        {4, "SquaredWafflesDish", 3, 0}, {4, "SquaredWafflesDish", 4, 6},
        {4, "SquaredWafflesDish", 5, 0}, {4, "ShakeDish", 1, 0},
        {4, "RoundWafflesDish", 2, 0},   {4, "RoundWafflesDish", 3, 0},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string(order.dish) + " step " + std::to_string(order.step));
        const Restaurant& restaurant = catalogue[order.restaurant - 1];
        const Dish* dish = findDish(restaurant, order.dish, order.step);
        ASSERT_NE(dish, nullptr);
        // Steps count from 1 and stages from 0: the order {2, "pastaDish", 3, 2} reads
        // LevelsNumber[2] and needs at least three stages there. The step index is in range
        // because findDish only returns a dish with that many steps.
        EXPECT_GT(dish->LevelsNumber[order.step - 1].FoodStages.size(), order.stage);
    }
    // One dish of type CookieType per restaurant is enough, whatever its name or steps.
    for (const auto& restaurant : catalogue) {
        EXPECT_TRUE(std::any_of(restaurant.dish.begin(), restaurant.dish.end(), [](const Dish& d) {
            return d.foodType == Dish::FoodType::CookieType;
        })) << restaurant.RestaurantName;
    }
}

struct BrokenCatalogue {
    const char* what;
    std::function<void(json&)> change;
    // The whole text of the one error expected. Messages count from 1 while the edits index from
    // 0.
    std::string message;
};

TEST(RecipeDataLoaderTest, BrokenCopiesNameFileEntryAndField) {
    const BrokenCatalogue cases[] = {
        {"unknown food type",
         [](json& doc) { doc["Restaurants"][0]["dish"][0]["foodType"] = "Pie"; },
         "recipes.json: restaurant 1, burgerDish: foodType \"Pie\" must be Food, Drink, "
         "CompletedFood or CookieType"},
        {"food type as number", [](json& doc) { doc["Restaurants"][0]["dish"][1]["foodType"] = 0; },
         "recipes.json: restaurant 1, hotdogDish: foodType must be a string"},
        {"coins as text",
         [](json& doc) {
             doc["Restaurants"][1]["dish"][0]["LevelsNumber"][1]["levelCoins"] = "15";
         },
         "recipes.json: restaurant 2, pastaDish, step 2: levelCoins must be a 32-bit integer"},
        {"picture missing",
         [](json& doc) {
             // Indices 2, 0, 3 and 1 come back in the message as restaurant 3, its first dish by
             // name, step 4 and stage 2.
             doc["Restaurants"][2]["dish"][0]["LevelsNumber"][3]["FoodStages"][1].erase(
                 "stageImage");
         },
         "recipes.json: restaurant 3, SpringRollsDish, step 4, stage 2: stageImage is missing"},
        {"misspelt field",
         [](json& doc) {
             doc["Restaurants"][3]["dish"][2]["LevelsNumber"][0]["FoodStages"][0]["combo"] = "x";
         },
         "recipes.json: restaurant 4, ShakeDish, step 1, stage 1: unknown field \"combo\""},
        {"nameless dish", [](json& doc) { doc["Restaurants"][0]["dish"][1].erase("DishName"); },
         "recipes.json: restaurant 1, dish 2: DishName is missing"},
        {"steps not a list",
         [](json& doc) { doc["Restaurants"][0]["dish"][2]["LevelsNumber"] = json::object(); },
         "recipes.json: restaurant 1, FryDish: LevelsNumber must be an array"},
        {"stage not an object",
         [](json& doc) {
             // Replacing the stage takes its fields away too, yet only the type error is expected,
             // so the fields of a non-object must not be reported one by one.
             doc["Restaurants"][0]["dish"][0]["LevelsNumber"][0]["FoodStages"][0] = 3;
         },
         "recipes.json: restaurant 1, burgerDish, step 1, stage 1: must be a JSON object"},
        {"restaurants missing", [](json& doc) { doc.erase("Restaurants"); },
         "recipes.json: Restaurants is missing"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        json doc = shippedCatalogue();
        broken.change(doc);
        // ElementsAre with a single entry demands exactly one error, so a follow-on error from the
        // same damage fails the case as well.
        EXPECT_THAT(parseRecipeCatalog(doc.dump()).errors, ElementsAre(broken.message));
    }
}

TEST(RecipeDataLoaderTest, UnreadableFilesNameTheFile) {
    // The text stops inside the array. Only the start of the message is compared, because the rest
    // is free to carry the parser's own wording.
    EXPECT_THAT(parseRecipeCatalog(R"({"Restaurants": [)").errors,
                ElementsAre(StartsWith("recipes.json: not valid JSON: ")));
    const auto missing = std::filesystem::path(BRASOVA_TEST_SCRATCH) / "none" / "recipes.json";
    EXPECT_THAT(loadRecipeCatalog(missing).errors,
                ElementsAre("recipes.json: cannot be read from " + missing.string() +
                            ": No such file or directory"));
}

}  // namespace
}  // namespace game
