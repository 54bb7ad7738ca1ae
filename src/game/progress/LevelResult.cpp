/*
 * Builds a run's result from the live GameSetting counters or from the record LevelsSet writes, so
 * that the two can be subtracted and only the difference paid out.
 */
#include "game/progress/LevelResult.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"

namespace game {
namespace {

constexpr std::size_t kRecordLength = 7;

}  // namespace

// Filled by position in the order the struct declares its fields; all are ints, so a swapped pair
// would still compile.
LevelResult LevelResult::ofLevelInPlay() {
    return {GameSetting::Current_Stars, GameSetting::Current_Coins,   GameSetting::Current_XP,
            GameSetting::Current_Gems,  GameSetting::customersServed, GameSetting::dishesServed};
}

std::optional<LevelResult> LevelResult::stored(engine::World& world, int restaurant, int level) {
    const std::string key = keys::levelRecord(restaurant, level);
    const std::vector<int> record = world.preferences()->getIntArray(key);
    if (record.empty()) return std::nullopt;
    // Must come before the indexing below, which would read past the end of a shorter record.
    if (record.size() != kRecordLength) {
        engine::log().error("LevelResult: the record \"" + key + "\" has " +
                            std::to_string(record.size()) + " values instead of 7");
        return std::nullopt;
    }
    // The completed flag in record[0] is skipped: {1, 3, 120, 20, 2, 8, 11} gives 3 stars, 120
    // coins, 20 xp, 2 gems, 8 customers, 11 dishes.
    return LevelResult{record[1], record[2], record[3], record[4], record[5], record[6]};
}

LevelResult LevelResult::operator-(const LevelResult& other) const {
    return {stars - other.stars, coins - other.coins,         xp - other.xp,
            gems - other.gems,   customers - other.customers, dishes - other.dishes};
}

// Stars are not paid. The totals go to whichever restaurant is current in the store at the time of
// the call.
void payLevelResult(engine::World& world, const LevelResult& earned) {
    GlobalFunctions::AddGameXP(world, earned.xp);
    GlobalFunctions::AddGems(world, earned.gems);
    GlobalFunctions::AddCoins(world, earned.coins);
    LevelsSet::setTotalCustomersServed(world, earned.customers);
    LevelsSet::setTotalDishesServed(world, earned.dishes);
    GlobalFunctions::setTotalGemsPerRestaurant(world, earned.gems);
    GlobalFunctions::setTotalCoinsPerRestaurant(world, earned.coins);
}

}  // namespace game
