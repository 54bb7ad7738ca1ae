/*
 * Turns level JSON into restaurant, level and excluded-food records, with one function for each
 * depth of nesting. Each function wraps its JSON value in a JsonRecordReader, copies the fields,
 * walks the nested array if it has one, and rejects unknown fields last. The depths share the
 * error list of the returned LoadedData, so one pass gathers faults from the whole document
 * instead of stopping at the first.
 */
#include "game/core/LevelDataLoader.h"

#include <string>

namespace game {
namespace {

std::string inFile(std::string_view entry) {
    return entryContext(kLevelsFile, entry);
}

ExcludedFood readExcludedFood(const nlohmann::json& value, const std::string& entry,
                              std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    ExcludedFood food;
    food.DishName = reader.text("DishName");
    food.maxLevelNumber = reader.integer("maxLevelNumber");
    food.maxFoodStageNumber = reader.integer("maxFoodStageNumber");
    food.removeAllLevels = reader.boolean("removeAllLevels");
    reader.rejectUnknownFields();
    return food;
}

LevelDB readLevel(const nlohmann::json& value, const std::string& entry,
                  std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    LevelDB level;
    level.LevelNumber = reader.integer("LevelNumber");
    level.gems = reader.integer("gems");
    level.customerNbr = reader.integer("customerNbr");
    level.maxFoodId = reader.integer("maxFoodId");
    level.levelType = reader.integer("levelType");
    level.customerWaitingTime = reader.integer("customerWaitingTime");
    level.levelTime = reader.integer("levelTime");
    level.star1 = reader.integer("star1");
    level.star2 = reader.integer("star2");
    level.star3 = reader.integer("star3");
    level.maxDishesPerCustomer = reader.integer("maxDishesPerCustomer");
    const auto& excluded = reader.array("ExcludedFood");
    for (std::size_t i = 0; i < excluded.size(); ++i) {
        // The name grows with depth: for entry "restaurant 2, level 14" and i = 0 it is
        // "restaurant 2, level 14, ExcludedFood 1".
        level.ExcludedFood.push_back(
            readExcludedFood(excluded[i], entryName(entry, "ExcludedFood", i), errors));
    }
    // Has to follow the array read as well, or "ExcludedFood" itself would be reported as unknown.
    reader.rejectUnknownFields();
    return level;
}

RestaurantDB readRestaurant(const nlohmann::json& value, const std::string& entry,
                            std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    RestaurantDB restaurant;
    restaurant.RestaurantName = reader.text("RestaurantName");
    const auto& levels = reader.array("levelDB");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A level with faulty fields is still appended, so later levels keep their positions;
        // callers must check ok() before using the data.
        restaurant.levelDB.push_back(readLevel(levels[i], entryName(entry, "level", i), errors));
    }
    reader.rejectUnknownFields();
    return restaurant;
}

}  // namespace

LoadedData<std::vector<RestaurantDB>> parseLevelDatabase(std::string_view jsonText) {
    LoadedData<std::vector<RestaurantDB>> loaded;
    // Must outlive the loop below, because the reader and `restaurants` refer into it.
    const auto document = parseJsonDocument(jsonText, kLevelsFile, loaded.errors);
    if (!document) return loaded;
    JsonRecordReader reader(*document, std::string(kLevelsFile), loaded.errors);
    const auto& restaurants = reader.array("restaurantDB");
    for (std::size_t i = 0; i < restaurants.size(); ++i) {
        loaded.data.push_back(
            readRestaurant(restaurants[i], entryName("", "restaurant", i), loaded.errors));
    }
    reader.rejectUnknownFields();
    return loaded;
}

LoadedData<std::vector<RestaurantDB>> loadLevelDatabase(const std::filesystem::path& file) {
    LoadedData<std::vector<RestaurantDB>> loaded;
    const auto text = readDataFile(file, loaded.errors);
    // `loaded` carries only the read failure; a parsed text brings its own result and error list.
    return text ? parseLevelDatabase(*text) : loaded;
}

}  // namespace game
