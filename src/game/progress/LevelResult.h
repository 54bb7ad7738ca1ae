#pragma once

#include <optional>
#include <vector>

namespace engine {
class World;
}

namespace game {

// What one run of a level earned, as its result record holds it:
// [1 (completed), stars, coins, experience, gems, customers served, dishes served].
struct LevelResult {
    int stars = 0;
    int coins = 0;
    int xp = 0;
    int gems = 0;
    int customers = 0;
    int dishes = 0;

    // The level just played, from GameSetting.
    static LevelResult ofLevelInPlay();
    // The stored record; nothing for a level never won. A record of the wrong length logs
    // an error with its key and counts as never won, so the next win writes it afresh.
    static std::optional<LevelResult> stored(engine::World& world, int restaurant, int level);

    // Field by field, for paying what a better run adds.
    LevelResult operator-(const LevelResult& other) const;
    bool operator==(const LevelResult&) const = default;
};

// Pays `earned` into the wallet and the current restaurant's totals: experience, gems, coins,
// customers, dishes, then the restaurant's gem and coin totals. A difference may be negative.
void payLevelResult(engine::World& world, const LevelResult& earned);

}  // namespace game
