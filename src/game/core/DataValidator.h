#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/LevelDatabase.h"
#include "game/meta/InteriorUpgradeDB.h"

namespace game {

// Checks of the authored data against everything the game relies on. Each result line names
// the file, the entry and the field, for example
// "levels.json: restaurant 2, level 14: star2 (120) is below star1 (150)". No lines: fine.

// The level database: four restaurants in order with their 30 levels, sound star thresholds,
// goal types, customers and order limits, and orders that the level's kitchen can make.
std::vector<std::string> checkLevelDatabase(const std::vector<RestaurantDB>& restaurants);
// The interior table: four restaurants, each with the four items at levels 0 to 3.
std::vector<std::string> checkInteriorTable(const std::vector<InteriorUpgrade>& restaurants);

// Syntax, types and the checks above, for one document or for the files of a data folder.
std::vector<std::string> validateLevelsJson(std::string_view jsonText);
std::vector<std::string> validateInteriorJson(std::string_view jsonText);
std::vector<std::string> validateDataDirectory(const std::filesystem::path& directory);

// The level database and interior table of a data folder, each read once and checked.
struct CheckedDataDirectory {
    std::vector<RestaurantDB> levels;
    std::vector<InteriorUpgrade> interior;
    std::vector<std::string> errors;  // empty: both sound
};
CheckedDataDirectory loadCheckedDataDirectory(const std::filesystem::path& directory);

}  // namespace game
