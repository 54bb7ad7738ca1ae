#pragma once

#include <string>
#include <vector>

#include "game/core/RunInstance.h"

namespace game {

// What buying the next level of one appliance costs and the experience it pays.
struct KitchenDishUpgradeDB {
    std::string dishName;  // a label for editors; lookups go by position
    int coins = 0;
    int gems = 0;
    int xp = 0;

    bool operator==(const KitchenDishUpgradeDB&) const = default;
};

// The prices of upgrading from one appliance level: a record per appliance, indexed by the
// appliance's record index.
struct KitchenLevelUpgradeDB {
    int LevelNumber = 0;  // a label for editors; row G - 1 holds the upgrades from level G
    std::vector<game::KitchenDishUpgradeDB> KitchenDishUpgradeDB;

    bool operator==(const KitchenLevelUpgradeDB&) const = default;
};

struct KitchenUpgradeDB {
    int RestaurantNumber = 0;                    // a label for editors
    std::vector<KitchenLevelUpgradeDB> levelDB;  // rows for levels 1 to 3

    bool operator==(const KitchenUpgradeDB&) const = default;
};

// Holds the kitchen upgrade prices for the whole run.
class KitchenUpgradesLevels : public RunInstance<KitchenUpgradesLevels> {
public:
    std::vector<game::KitchenUpgradeDB> KitchenUpgradeDB;  // entry 0 is restaurant 1

    static KitchenUpgradesLevels* instance() { return instance_.get(); }

    // The table of entry `RestaurantNumber` (the restaurant number minus 1); an entry the
    // table lacks gives nullptr and one error in the developer log.
    const game::KitchenUpgradeDB* getKitchenUpgrade(int RestaurantNumber) const;
};

}  // namespace game
