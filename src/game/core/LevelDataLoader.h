#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/core/JsonRecordReader.h"
#include "game/core/LevelDatabase.h"

namespace game {

inline constexpr std::string_view kLevelsFile = "levels.json";

// The restaurants of a levels.json document, its field names being those of the records.
// Checks syntax, field presence and types only; DataValidator checks what the game relies on.
LoadedData<std::vector<RestaurantDB>> parseLevelDatabase(std::string_view jsonText);
LoadedData<std::vector<RestaurantDB>> loadLevelDatabase(const std::filesystem::path& file);

}  // namespace game
