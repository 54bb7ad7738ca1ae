/*
 * Turns the text of the interior table into nested records, in which a restaurant holds items and
 * an item holds levels. The public functions hand their reader to the shared record-table helpers;
 * below that, the restaurant reader calls the item reader for each array element, and the item
 * reader calls the level reader. One error list is passed down through them all, together with an
 * entry name that grows on the way, so that a message can point at the exact level.
 */
#include "game/meta/InteriorDataLoader.h"

#include <string>

#include "game/core/RecordTable.h"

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
    // The item goes by its position here, as its InteriorName has not been read yet.
    JsonRecordReader reader(value, inFile(entryName(restaurant, "item", index)), errors);
    InteriorUpgradeLevel item;
    // Must be read before the levels, whose entry names are built from it; an empty name falls
    // back to the item's position.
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
    // Comes last, after the record's known fields have been asked for; the other two readers keep
    // the same order.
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
    return parseRecordTable(jsonText, kInteriorFile, "InteriorUpgrade", "restaurant",
                            readRestaurant);
}

// Passing the parser on means that a file and a text given directly are read by the same rules.
LoadedData<std::vector<InteriorUpgrade>> loadInteriorTable(const std::filesystem::path& file) {
    return loadRecordTable(file, parseInteriorTable);
}

}  // namespace game
