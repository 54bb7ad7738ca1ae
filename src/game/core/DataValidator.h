#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/LevelDatabase.h"
#include "game/kitchen/RecipeCatalog.h"
#include "game/meta/InteriorUpgradeDB.h"
#include "game/meta/KitchenUpgradesLevels.h"
#include "game/rewards/DailyRewardsDataLoader.h"

namespace game {

// Bounds of authored values the game adds up or counts down, so that no sum can overflow and
// no clock can end before it starts.
inline constexpr int kMaxCustomers = 200;             // customerNbr of a level
inline constexpr int kMaxPatienceSeconds = 600;       // customerWaitingTime of a level
inline constexpr int kMaxPatienceBonusSeconds = 600;  // waitingtime of an interior level
// A customer's patience is the level's plus the plants' bonus.
static_assert(kMaxPatienceSeconds <= std::numeric_limits<int>::max() - kMaxPatienceBonusSeconds);
// The shortest cooking clock of the kitchens (the cola machine of restaurant 1), and the second
// the fast-cook booster takes off every clock (CookingTimer); the Tables bonus (extratime)
// comes off too.
inline constexpr float kShortestCookingSeconds = 4.0f;
inline constexpr float kFastCookSeconds = 1.0f;

// Checks of the authored data against everything the game relies on. Each result line names
// the file, the entry and the field, for example
// "levels.json: restaurant 2, level 14: star2 (120) is below star1 (150)". No lines: fine.

// The level database: four restaurants in order with their 30 levels, sound star thresholds,
// goal types, customers and order limits.
std::vector<std::string> checkLevelDatabase(const std::vector<RestaurantDB>& restaurants);
// What the levels' orders ask of the kitchens: that each order the draw can make is in the
// recipe catalogue (restaurant by position) and within what the level's kitchen offers.
// Meant for a catalogue that passes checkRecipeCatalog.
std::vector<std::string> checkLevelOrders(const std::vector<RestaurantDB>& restaurants,
                                          const std::vector<Restaurant>& recipes);
// The interior table: four restaurants, each with the four items at levels 0 to 3.
std::vector<std::string> checkInteriorTable(const std::vector<InteriorUpgrade>& restaurants);
// The kitchen upgrade prices: four restaurants, each with rows for appliance levels 1 to 3
// holding a record for every appliance of the restaurant, none priced below 0.
std::vector<std::string> checkKitchenUpgradeTable(const std::vector<KitchenUpgradeDB>& restaurants);
// The recipe catalogue: "Restaurant1" to "Restaurant4" in order, each with uniquely named
// dishes (one of them for small orders), steps numbered from 1 that pay more as they go, and
// stages that the kitchen's items can make, each with a picture of its own whose art is in
// `assetDirectory`.
std::vector<std::string> checkRecipeCatalog(const std::vector<Restaurant>& restaurants,
                                            const std::filesystem::path& assetDirectory);
// The daily calendar: seven days, each paying something, no amount below 0 or above
// kMaxDailyRewardAmount, each day's picture art in `assetDirectory`.
inline constexpr int kMaxDailyRewardAmount = 100000;
std::vector<std::string> checkDailyRewardTable(const std::vector<Reward>& days,
                                               const std::filesystem::path& assetDirectory);

// Syntax, types and the checks above, for one document or for the files of a data folder.
std::vector<std::string> validateLevelsJson(std::string_view jsonText,
                                            const std::vector<Restaurant>& recipes);
std::vector<std::string> validateInteriorJson(std::string_view jsonText);
std::vector<std::string> validateKitchenUpgradesJson(std::string_view jsonText);
std::vector<std::string> validateRecipesJson(std::string_view jsonText,
                                             const std::filesystem::path& assetDirectory);
std::vector<std::string> validateDailyRewardsJson(std::string_view jsonText,
                                                  const std::filesystem::path& assetDirectory);
std::vector<std::string> validateDataDirectory(const std::filesystem::path& directory,
                                               const std::filesystem::path& assetDirectory);

// The level database, interior and kitchen upgrade tables, recipe catalogue and daily
// reward table of a data
// folder, each read once and checked.
struct CheckedDataDirectory {
    std::vector<RestaurantDB> levels;
    std::vector<InteriorUpgrade> interior;
    std::vector<KitchenUpgradeDB> kitchenUpgrades;
    std::vector<Restaurant> recipes;
    std::vector<Reward> dailyRewards;
    std::vector<std::string> errors;  // empty: all sound
};
CheckedDataDirectory loadCheckedDataDirectory(const std::filesystem::path& directory,
                                              const std::filesystem::path& assetDirectory);

}  // namespace game
