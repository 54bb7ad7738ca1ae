#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/core/JsonRecordReader.h"
#include "game/meta/InteriorUpgradeDB.h"

namespace game {

inline constexpr std::string_view kInteriorFile = "interior.json";

// The restaurants of an interior.json document, its field names being those of the records.
// Checks syntax, field presence and types only; DataValidator checks what the game relies on.
LoadedData<std::vector<InteriorUpgrade>> parseInteriorTable(std::string_view jsonText);
LoadedData<std::vector<InteriorUpgrade>> loadInteriorTable(const std::filesystem::path& file);

}  // namespace game
