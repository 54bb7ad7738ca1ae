#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/LevelDatabase.h"
#include "game/core/TextSettings.h"
#include "game/kitchen/RecipeCatalog.h"
#include "game/meta/InteriorUpgradeDB.h"
#include "game/meta/KitchenUpgradesLevels.h"
#include "game/rewards/DailyRewardsDataLoader.h"

namespace game {

// The authored data the game runs on, loaded and checked as a whole at start: the game
// refuses to run on data that fails any check.
struct GameData {
    TextSettings text;
    std::vector<RestaurantDB> levels;
    std::vector<InteriorUpgrade> interior;
    std::vector<KitchenUpgradeDB> kitchenUpgrades;
    std::vector<Restaurant> recipes;
    std::vector<Reward> dailyRewards;
};

struct GameDataResult {
    GameData data;
    // One line per fault, naming file, entry and field. Empty: the data is sound.
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// The data of `directory`, its pictures checked against the art in `assetDirectory`.
GameDataResult loadGameData(const std::filesystem::path& directory,
                            const std::filesystem::path& assetDirectory);

}  // namespace game
