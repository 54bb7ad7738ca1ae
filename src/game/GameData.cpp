/*
 * Loads the data tables and the text settings into one result, gathering the errors of both, so
 * that a fault in the tables does not hide one in the settings.
 */
#include "game/GameData.h"

#include "game/core/DataValidator.h"

namespace game {

GameDataResult loadGameData(const std::filesystem::path& directory,
                            const std::filesystem::path& assetDirectory) {
    CheckedDataDirectory checked = loadCheckedDataDirectory(directory, assetDirectory);
    // The braces follow GameData's member order; the leading {} leaves text at its default until
    // it is loaded below.
    GameDataResult result{{{},
                           std::move(checked.levels),
                           std::move(checked.interior),
                           std::move(checked.kitchenUpgrades),
                           std::move(checked.recipes),
                           std::move(checked.dailyRewards)},
                          std::move(checked.errors)};
    std::string settingsError;
    if (auto text = TextSettings::load(directory / TextSettings::fileName, settingsError)) {
        result.data.text = std::move(*text);
    } else {
        result.errors.push_back(settingsError);
    }
    return result;
}

}  // namespace game
