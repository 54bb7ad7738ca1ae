/*
 * Takes a snapshot of how the level stands from GameSetting's shared counters, and reads a
 * restaurant's number out of its scene's name. Nothing is stored here: a snapshot is a copy, so it
 * stays as taken while the counters move on.
 */
#include "game/level/LevelOutcome.h"

#include <charconv>

#include "game/core/GameSetting.h"

namespace game {

LevelOutcome currentLevelOutcome() {
    using State = GameSetting::GameState;
    LevelOutcome outcome;
    const bool won = GameSetting::_gameState == State::isGameWin;
    const bool lost = GameSetting::_gameState == State::isGameover;
    // Every other state, the pause included, reads as undecided.
    outcome.result = won ? "won" : lost ? "lost" : "undecided";
    // The lose type of an earlier level stays behind until a level is lost.
    outcome.loseType = lost ? static_cast<int>(GameSetting::gameLoseType) : 0;
    outcome.stars = GameSetting::Current_Stars;
    outcome.coins = GameSetting::Current_Coins;
    outcome.gems = GameSetting::Current_Gems;
    outcome.xp = GameSetting::Current_XP;
    outcome.customersServed = GameSetting::customersServed;
    outcome.customersLeftUnserved = GameSetting::customersLeftUnserved;
    outcome.dishesServed = GameSetting::dishesServed;
    outcome.foodBurned = GameSetting::foodBurned;
    return outcome;
}

std::optional<int> restaurantOfLevelScene(std::string_view scene) {
    constexpr std::string_view kPrefix = "Restaurant";
    if (!scene.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = scene.substr(kPrefix.size());
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must fill the whole rest of the name: "Restaurant12" gives 12, while
    // "Restaurant", "Restaurant2b" and a number too big for an int give nothing.
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace game
