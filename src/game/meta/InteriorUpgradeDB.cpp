/*
 * Looks up what one interior item costs and gives at one level, in the restaurant that the
 * preference store names as current. The result is a copy, so callers may keep or change it
 * without touching the table.
 */
#include "game/meta/InteriorUpgradeDB.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/progress/StoreKeys.h"

namespace game {

InteriorUpgradeInfo InteriorUpgradeDB::getInteriorUpgrade(std::string_view interiorName,
                                                          int level) const {
    const int restaurant = currentRestaurant();
    // Restaurants count from 1 and the vector from 0: restaurant 2 is entry 1. A negative stored
    // number passes through currentRestaurant() unchanged and is stopped by the lower bound.
    if (restaurant >= 1 && static_cast<std::size_t>(restaurant) <= InteriorUpgrade.size()) {
        const auto& items = InteriorUpgrade[restaurant - 1].levelDB;
        const auto item = std::find_if(items.begin(), items.end(), [&](const auto& entry) {
            return entry.InteriorName == interiorName;
        });
        if (item != items.end() && level >= 0 &&
            static_cast<std::size_t>(level) < item->levelNumber.size()) {
            return item->levelNumber[level];
        }
    }
    engine::log().error("InteriorUpgradeDB: no level " + std::to_string(level) + " of \"" +
                        std::string(interiorName) + "\" in restaurant " +
                        std::to_string(restaurant));
    return {};
}

int InteriorUpgradeDB::currentRestaurant() const {
    const engine::PreferenceStore* store = world().preferences();
    const int stored = store ? store->getInt(keys::currentRestaurant) : 0;
    return stored == 0 ? 1 : stored;
}

}  // namespace game
