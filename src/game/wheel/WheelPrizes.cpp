/*
 * Finds a prize by segment name and credits it: gems and coins go through GlobalFunctions,
 * boosters straight into the preference store.
 */
#include "game/wheel/WheelPrizes.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"

namespace game {
namespace {

void addBoosters(engine::World& world, std::string_view key, int count) {
    // Prize "1" comes here with a count of 0 for each key and leaves the store unwritten.
    if (count == 0) return;
    engine::PreferenceStore& store = *world.preferences();
    store.setInt(key, store.getInt(key) + count);
}

}  // namespace

const WheelPrize* wheelPrize(std::string_view segment) {
    const auto found = std::ranges::find(kWheelPrizes, segment, &WheelPrize::segment);
    // The pointer leads into the constant table, so it stays valid for the whole run.
    return found == kWheelPrizes.end() ? nullptr : &*found;
}

void payWheelPrize(engine::World& world, const WheelPrize& prize) {
    if (prize.gems > 0) GlobalFunctions::AddGems(world, prize.gems);
    if (prize.coins > 0) GlobalFunctions::AddCoins(world, prize.coins);
    for (std::string_view booster : keys::boosters) addBoosters(world, booster, prize.eachBooster);
    addBoosters(world, keys::fastCookBoost, prize.fastCook);
}

}  // namespace game
