#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/RunInstance.h"

namespace game {

// The items of every restaurant's dining room, each upgradable from level 0 to 3.
inline constexpr std::array<std::string_view, 4> kInteriorItemNames{"Aquarium", "TV", "Tables",
                                                                    "Plants"};

// One interior item at one level: what reaching the level costs and what it gives in play.
struct InteriorUpgradeInfo {
    int LevelNumber = 0;  // a label for editors; lookups go by position
    int coins = 0;
    int gems = 0;
    int xp = 0;              // paid when the level is bought
    int extracoins = 0;      // Aquarium: added to every served order
    float extratime = 0.0f;  // Tables: seconds taken off each cooking phase
    int tipamount = 0;       // TV: a tip pays this + 1 coins
    int waitingtime = 0;     // Plants: seconds added to the customers' patience

    bool operator==(const InteriorUpgradeInfo&) const = default;
};

struct InteriorUpgradeLevel {
    std::string InteriorName;
    std::vector<InteriorUpgradeInfo> levelNumber;  // indexed by level 0 to 3

    bool operator==(const InteriorUpgradeLevel&) const = default;
};

struct InteriorUpgrade {
    std::string RestaurantNumber;               // a label for editors; lookups go by position
    std::vector<InteriorUpgradeLevel> levelDB;  // the items, in any order

    bool operator==(const InteriorUpgrade&) const = default;
};

// Holds the interior table for the whole run.
class InteriorUpgradeDB : public RunInstance<InteriorUpgradeDB> {
public:
    std::vector<game::InteriorUpgrade> InteriorUpgrade;  // entry 0 is restaurant 1

    static InteriorUpgradeDB* instance() { return instance_.get(); }

    // The record of `interiorName` at `level` in the current restaurant (the store's
    // "currentRestaurant", 1 when absent or 0). A name, level or restaurant the table lacks
    // gives an all-zero record and one error in the developer log.
    InteriorUpgradeInfo getInteriorUpgrade(std::string_view interiorName, int level) const;

private:
    int currentRestaurant() const;
};

}  // namespace game
