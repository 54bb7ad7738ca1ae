#include "game/GameData.h"

#include "game/core/DataValidator.h"
#include "game/core/LevelDataLoader.h"
#include "game/meta/InteriorDataLoader.h"

namespace game {

GameDataResult loadGameData(const std::filesystem::path& directory) {
    GameDataResult result;
    result.errors = validateDataDirectory(directory);
    std::string settingsError;
    if (auto text = TextSettings::load(directory / TextSettings::fileName, settingsError)) {
        result.data.text = std::move(*text);
    } else {
        result.errors.push_back(settingsError);
    }
    if (!result.ok()) return result;
    result.data.levels = loadLevelDatabase(directory / "levels.json").data;
    result.data.interior = loadInteriorTable(directory / "interior.json").data;
    return result;
}

}  // namespace game
