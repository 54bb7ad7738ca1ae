/*
 * Finds a restaurant's price table by zero-based entry, turning a bad index into a logged error
 * and nullptr.
 */
#include "game/meta/KitchenUpgradesLevels.h"

#include <string>

#include "engine/Log.h"

namespace game {

const game::KitchenUpgradeDB* KitchenUpgradesLevels::getKitchenUpgrade(int RestaurantNumber) const {
    // With four entries, 0 to 3 pass, while -1 and 4 reach the log.
    if (RestaurantNumber >= 0 &&
        static_cast<std::size_t>(RestaurantNumber) < KitchenUpgradeDB.size()) {
        return &KitchenUpgradeDB[static_cast<std::size_t>(RestaurantNumber)];
    }
    engine::log().error("KitchenUpgradesLevels: no entry " + std::to_string(RestaurantNumber) +
                        " among the " + std::to_string(KitchenUpgradeDB.size()) + " restaurants");
    return nullptr;
}

}  // namespace game
