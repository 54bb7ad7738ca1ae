/*
 * Holds the table of achievements and decides whether one rule is met. Each row pairs a Kind with
 * an amount whose meaning depends on it: a threshold, a restaurant number or a stored flag value.
 * achievementHolds switches on the Kind and compares with the caller's values, the preference
 * store or the count of unlocked restaurants. No result is kept here, so a rule that held once can
 * stop holding when its source changes.
 */
#include "game/achievements/AchievementRules.h"

#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"

namespace game {
namespace {

using Kind = AchievementRule::Kind;

constexpr AchievementRule level(std::string_view name, std::string_view text, int amount) {
    return {name, text, Kind::Restaurant1Level, amount};
}

// The suffix comes before the amount here but after it in AchievementRule, hence the swap in the
// braces. The struct only views its strings, so pass literals or constants that last as long as
// the table.
constexpr AchievementRule total(std::string_view name, std::string_view text,
                                std::string_view suffix, int amount) {
    return {name, text, Kind::Restaurant1Total, amount, suffix};
}

}  // namespace

// Keep the row count equal to kAchievementCount. Too many rows do not compile, but a missing one
// is filled with a zeroed rule, a Restaurant1Level of amount 0, which would hold at any level from
// 0 up in restaurant 1.
const std::array<AchievementRule, kAchievementCount> kAchievementRules{{
    level("firstLevelFinish", "Play your first level", 1),
    level("LevelTenFinish", "Reach level 10", 10),
    level("LevelTwentyFinish", "Reach level 20", 20),
    level("LevelThirtyFinish", "Reach level 30", 30),
    total("hundredCustomerServedFinish", "Serve 100 customers", keys::totalCustomers, 100),
    total("twoHundredCustomerServedFinish", "Serve 200 customers", keys::totalCustomers, 200),
    total("threeHundredCustomerServedFinish", "Serve 300 customers", keys::totalCustomers, 300),
    total("twoHundredDishesServedFinish", "Serve 200 dishes", keys::totalDishes, 200),
    total("fourHundredDishesServedFinish", "Serve 400 dishes", keys::totalDishes, 400),
    total("sixHundredDishesServedFinish", "Serve 600 dishes", keys::totalDishes, 600),
    {"unlockAllRestaurants", "Open all four restaurants", Kind::UnlockedRestaurants, 4},
    total("getFiveHundredCoins", "Earn 500 coins", keys::totalCoins, 500),
    total("getThreeThousandCoins", "Earn 3000 coins", keys::totalCoins, 3000),
    total("getSixThousandCoins", "Earn 6000 coins", keys::totalCoins, 6000),
    total("getTwentyGems", "Earn 20 gems", keys::totalGems, 20),
    total("getFiftyGems", "Earn 50 gems", keys::totalGems, 50),
    total("getOneHundredGems", "Earn 100 gems", keys::totalGems, 100),
    {"fullyUpgradeRestOneInterior", "Crispy room complete", Kind::InteriorComplete, 1},
    {"fullyUpgradeRestTwoInterior", "Bakery room complete", Kind::InteriorComplete, 2},
    {"fullyUpgradeRestThreeInterior", "Chinese room complete", Kind::InteriorComplete, 3},
    {"fullyUpgradeRestOneKitchen", "Crispy kitchen complete", Kind::KitchenComplete, 1},
    {"fullyUpgradeRestTwoKitchen", "Bakery kitchen complete", Kind::KitchenComplete, 2},
    {"fullyUpgradeRestThreeKitchen", "Chinese kitchen complete", Kind::KitchenComplete, 3},
    {"makeFirstPurschase", "Make your first purchase", Kind::FirstPurchase, 1},
}};

// The world must have its preference store whatever the rule's kind, as it is dereferenced on
// entry. The last two parameters matter only to Restaurant1Level.
bool achievementHolds(engine::World& world, const AchievementRule& rule, int currentRestaurant,
                      int currentRestaurantLevel) {
    const engine::PreferenceStore& store = *world.preferences();
    // Restaurants count from 1 and the tables of maximums from 0. Only the two upgrade kinds use
    // this index, and their amounts of 1 to 3 give 0 to 2.
    const auto index = static_cast<std::size_t>(rule.amount - 1);
    switch (rule.kind) {
        case Kind::Restaurant1Level:
            // For amount 10, level 10 or above in restaurant 1 holds, while level 12 in restaurant
            // 2 does not.
            return currentRestaurant == 1 && currentRestaurantLevel >= rule.amount;
        case Kind::Restaurant1Total:
            return store.getInt(keys::restaurant(1, rule.total)) >= rule.amount;
        case Kind::UnlockedRestaurants:
            return GlobalFunctions::getUnlockedRestaurant(world) >= rule.amount;
        case Kind::InteriorComplete:
            return store.getInt(keys::maxInteriorUpgrades(rule.amount)) ==
                   GameConstant::RESTAURANT_MAX_INTERIOR_UPGRADES.at(index);
        case Kind::KitchenComplete:
            return store.getInt(keys::maxKitchenUpgrades(rule.amount)) ==
                   GameConstant::RESTAURANT_MAX_KITCHEN_UPGRADES.at(index);
        case Kind::FirstPurchase:
            return store.getInt(keys::firstIapPurchase) == rule.amount;
    }
    // Reached only when kind matches none of the enumerators, as each case returns.
    return false;
}

}  // namespace game
