#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/core/JsonRecordReader.h"
#include "game/meta/KitchenUpgradesLevels.h"

namespace game {

inline constexpr std::string_view kKitchenUpgradesFile = "kitchen_upgrades.json";

// The restaurants of a kitchen_upgrades.json document, its field names being those of the
// records. Checks syntax, field presence and types only; DataValidator checks what the game
// relies on.
LoadedData<std::vector<KitchenUpgradeDB>> parseKitchenUpgradeTable(std::string_view jsonText);
LoadedData<std::vector<KitchenUpgradeDB>> loadKitchenUpgradeTable(
    const std::filesystem::path& file);

}  // namespace game
