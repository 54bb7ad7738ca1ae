#include "game/meta/KitchenUpgradesDataLoader.h"

#include <string>

namespace game {
namespace {

std::string inFile(std::string_view entry) {
    return entryContext(kKitchenUpgradesFile, entry);
}

KitchenDishUpgradeDB readRecord(const nlohmann::json& value, const std::string& entry,
                                std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    KitchenDishUpgradeDB record;
    record.dishName = reader.text("dishName");
    record.coins = reader.integer("coins");
    record.gems = reader.integer("gems");
    record.xp = reader.integer("xp");
    reader.rejectUnknownFields();
    return record;
}

KitchenLevelUpgradeDB readRow(const nlohmann::json& value, const std::string& entry,
                              std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    KitchenLevelUpgradeDB row;
    row.LevelNumber = reader.integer("LevelNumber");
    const auto& records = reader.array("KitchenDishUpgradeDB");
    for (std::size_t i = 0; i < records.size(); ++i) {
        row.KitchenDishUpgradeDB.push_back(
            readRecord(records[i], entryName(entry, "record", i), errors));
    }
    reader.rejectUnknownFields();
    return row;
}

KitchenUpgradeDB readRestaurant(const nlohmann::json& value, const std::string& entry,
                                std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    KitchenUpgradeDB restaurant;
    restaurant.RestaurantNumber = reader.integer("RestaurantNumber");
    const auto& rows = reader.array("levelDB");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        restaurant.levelDB.push_back(readRow(rows[i], entryName(entry, "level", i), errors));
    }
    reader.rejectUnknownFields();
    return restaurant;
}

}  // namespace

LoadedData<std::vector<KitchenUpgradeDB>> parseKitchenUpgradeTable(std::string_view jsonText) {
    LoadedData<std::vector<KitchenUpgradeDB>> loaded;
    const auto document = parseJsonDocument(jsonText, kKitchenUpgradesFile, loaded.errors);
    if (!document) return loaded;
    JsonRecordReader reader(*document, std::string(kKitchenUpgradesFile), loaded.errors);
    const auto& restaurants = reader.array("KitchenUpgradeDB");
    for (std::size_t i = 0; i < restaurants.size(); ++i) {
        loaded.data.push_back(
            readRestaurant(restaurants[i], entryName("", "restaurant", i), loaded.errors));
    }
    reader.rejectUnknownFields();
    return loaded;
}

LoadedData<std::vector<KitchenUpgradeDB>> loadKitchenUpgradeTable(
    const std::filesystem::path& file) {
    LoadedData<std::vector<KitchenUpgradeDB>> loaded;
    const auto text = readDataFile(file, loaded.errors);
    return text ? parseKitchenUpgradeTable(*text) : loaded;
}

}  // namespace game
