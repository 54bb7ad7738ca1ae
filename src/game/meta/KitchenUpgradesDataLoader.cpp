/*
 * Turns the text of the kitchen price file into restaurant tables. The shared table parser calls
 * readRestaurant for each restaurant, which calls readRow for each level row, which calls
 * readRecord for each appliance. All three add to the same error list and still return what they
 * built, so one pass can report several problems.
 */
#include "game/meta/KitchenUpgradesDataLoader.h"

#include <string>

#include "game/core/RecordTable.h"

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
    // Comes after the reads, since the reader is given no field list: only the calls above tell it
    // which names belong here.
    reader.rejectUnknownFields();
    return record;
}

KitchenLevelUpgradeDB readRow(const nlohmann::json& value, const std::string& entry,
                              std::vector<std::string>& errors) {
    JsonRecordReader reader(value, inFile(entry), errors);
    KitchenLevelUpgradeDB row;
    row.LevelNumber = reader.integer("LevelNumber");
    const auto& records = reader.array("KitchenDishUpgradeDB");
    // Each element is pushed, even one that reported errors, because lookups go by position:
    // skipping element 2 would give appliance 3's prices to appliance 2.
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
        // Order matters here too: element 0 holds the upgrades from level 1.
        restaurant.levelDB.push_back(readRow(rows[i], entryName(entry, "level", i), errors));
    }
    reader.rejectUnknownFields();
    return restaurant;
}

}  // namespace

LoadedData<std::vector<KitchenUpgradeDB>> parseKitchenUpgradeTable(std::string_view jsonText) {
    return parseRecordTable(jsonText, kKitchenUpgradesFile, "KitchenUpgradeDB", "restaurant",
                            readRestaurant);
}

LoadedData<std::vector<KitchenUpgradeDB>> loadKitchenUpgradeTable(
    const std::filesystem::path& file) {
    return loadRecordTable(file, parseKitchenUpgradeTable);
}

}  // namespace game
