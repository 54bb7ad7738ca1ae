#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// What the level in play (or the last one played) has come to, as its own counters say.
struct LevelOutcome {
    std::string result;  // "won", "lost" or "undecided"
    int loseType = 0;    // GameSetting::LoseType; 0 unless lost
    int stars = 0;
    int coins = 0;
    int gems = 0;
    int xp = 0;
    int customersServed = 0;
    int customersLeftUnserved = 0;
    int dishesServed = 0;
    int foodBurned = 0;
    bool operator==(const LevelOutcome&) const = default;
};

LevelOutcome currentLevelOutcome();

// 2 for the level scene "Restaurant2"; nothing for a scene that is no restaurant's.
std::optional<int> restaurantOfLevelScene(std::string_view scene);

}  // namespace game
