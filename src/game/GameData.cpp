#include "game/GameData.h"

#include <iterator>

#include "game/core/DataValidator.h"
#include "game/core/LevelDataLoader.h"
#include "game/meta/InteriorDataLoader.h"

namespace game {

namespace {

// Each file is read once: what is checked is what the game gets.
template <class T, class Check>
void loadChecked(LoadedData<T> loaded, Check check, T& into, std::vector<std::string>& errors) {
    std::vector<std::string> lines = loaded.ok() ? check(loaded.data) : std::move(loaded.errors);
    errors.insert(errors.end(), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
    into = std::move(loaded.data);
}

}  // namespace

GameDataResult loadGameData(const std::filesystem::path& directory) {
    GameDataResult result;
    loadChecked(loadLevelDatabase(directory / "levels.json"), checkLevelDatabase,
                result.data.levels, result.errors);
    loadChecked(loadInteriorTable(directory / "interior.json"), checkInteriorTable,
                result.data.interior, result.errors);
    std::string settingsError;
    if (auto text = TextSettings::load(directory / TextSettings::fileName, settingsError)) {
        result.data.text = std::move(*text);
    } else {
        result.errors.push_back(settingsError);
    }
    return result;
}

}  // namespace game
