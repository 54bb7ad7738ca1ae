#include "game/meta/InteriorDataLoader.h"

#include <string>

namespace game {
namespace {

std::string inFile(std::string_view entry) {
    return entryContext(kInteriorFile, entry);
}

InteriorUpgradeInfo readInfo(const nlohmann::json& value, const std::string& entry,
                             std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    InteriorUpgradeInfo info;
    info.LevelNumber = reader.integer("LevelNumber");
    info.coins = reader.integer("coins");
    info.gems = reader.integer("gems");
    info.xp = reader.integer("xp");
    info.extracoins = reader.integer("extracoins");
    info.extratime = reader.number("extratime");
    info.tipamount = reader.integer("tipamount");
    info.waitingtime = reader.integer("waitingtime");
    reader.rejectUnknownFields();
    return info;
}

InteriorUpgradeLevel readItem(const nlohmann::json& value, const std::string& restaurant,
                              std::size_t index, std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entryName(restaurant, "item", index)), errors);
    InteriorUpgradeLevel item;
    item.InteriorName = reader.text("InteriorName");
    // Once named, the item's levels are named after it: "restaurant 2, Tables, level 1".
    const std::string entry = item.InteriorName.empty()
                                  ? entryName(restaurant, "item", index)
                                  : restaurant + ", " + shortenedText(item.InteriorName);
    const auto& levels = reader.array("levelNumber");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Levels count from 0, as the stored item levels do.
        item.levelNumber.push_back(
            readInfo(levels[i], entry + ", level " + std::to_string(i), errors));
    }
    reader.rejectUnknownFields();
    return item;
}

InteriorUpgrade readRestaurant(const nlohmann::json& value, const std::string& entry,
                               std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    InteriorUpgrade restaurant;
    restaurant.RestaurantNumber = reader.text("RestaurantNumber");
    const auto& items = reader.array("levelDB");
    for (std::size_t i = 0; i < items.size(); ++i) {
        restaurant.levelDB.push_back(readItem(items[i], entry, i, errors));
    }
    reader.rejectUnknownFields();
    return restaurant;
}

}  // namespace

LoadedData<std::vector<InteriorUpgrade>> parseInteriorTable(std::string_view jsonText) {
    LoadedData<std::vector<InteriorUpgrade>> loaded;
    const auto document = parseJsonDocument(jsonText, kInteriorFile, loaded.errors);
    if (!document) return loaded;
    JsonRecordReader reader(*document, std::string(kInteriorFile), loaded.errors);
    const auto& restaurants = reader.array("InteriorUpgrade");
    for (std::size_t i = 0; i < restaurants.size(); ++i) {
        loaded.data.push_back(
            readRestaurant(restaurants[i], entryName("", "restaurant", i), loaded.errors));
    }
    reader.rejectUnknownFields();
    return loaded;
}

LoadedData<std::vector<InteriorUpgrade>> loadInteriorTable(const std::filesystem::path& file) {
    LoadedData<std::vector<InteriorUpgrade>> loaded;
    const auto text = readDataFile(file, loaded.errors);
    return text ? parseInteriorTable(*text) : loaded;
}

}  // namespace game
