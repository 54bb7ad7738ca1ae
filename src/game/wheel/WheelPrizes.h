#pragma once

#include <array>
#include <string_view>

namespace engine {
class World;
}

namespace game {

// What one segment of the fortune wheel pays.
struct WheelPrize {
    std::string_view segment;  // the segment object's name
    int gems = 0;
    int coins = 0;
    int eachBooster = 0;  // of every booster
    int fastCook = 0;     // of the fast-cook booster only
    std::string_view text;
};

inline constexpr std::array<WheelPrize, 7> kWheelPrizes{{
    {"1", 100, 0, 0, 0, "100 gems"},
    {"2", 0, 3000, 0, 0, "3000 coins"},
    {"3", 0, 0, 3, 0, "3 of each booster"},
    {"4", 100, 3000, 0, 0, "100 gems + 3000 coins"},
    {"5", 0, 0, 0, 6, "6 fast cook"},
    {"6", 150, 0, 0, 0, "150 gems"},
    {"7", 0, 2000, 0, 0, "2000 coins"},
}};

// The prize of the segment called `segment`, or nullptr for any other name.
const WheelPrize* wheelPrize(std::string_view segment);

// Pays `prize` into the wallet and the booster stock.
void payWheelPrize(engine::World& world, const WheelPrize& prize);

}  // namespace game
