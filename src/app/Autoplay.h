#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/bot/LevelBot.h"

namespace engine {
class World;
}

namespace app {

// What a bot's run of one level came to.
struct AutoplayResult {
    int restaurant = 0;
    int level = 0;
    std::uint64_t seed = 0;
    game::PlayerKind player = game::PlayerKind::Expert;
    bool decided = false;  // won or lost before the time limit
    bool won = false;
    // In a run of several levels: the result popup led on to the next level.
    bool wentOn = true;
    int loseType = 0;  // the level's lose type; 0 when won
    int stars = 0;
    int coins = 0;
    int customersServed = 0;
    int customersLeftUnserved = 0;
    int dishesServed = 0;
    int foodBurned = 0;
    double simulatedSeconds = 0.0;
    double wallMilliseconds = 0.0;

    // One line of JSON; an undecided run counts as lost.
    std::string json() const;
};

struct AutoplaySettings {
    int restaurant = 1;
    int level = 1;
    std::uint64_t seed = 1;  // for the world's random numbers
    // How the bot plays; the player's own random numbers start from `seed` too.
    game::LevelBot::Options bot = {};
    // A level with no decision after this much play counts as lost.
    double limitSeconds = 30.0 * 60.0;
    // Levels played in one run: after each, the bot goes on through the result popup as a
    // player does (the next level after a win, the same again after a loss).
    int levels = 1;
};

// Opens the level as the map does and lets the bot play it through the taps of the real input
// path at 60 frames a second, until the level is won or lost or the limit is reached; with
// `levels` above 1 it plays on through the result popups. The world has the game installed
// and started. One result per level played; empty when there is no such level, and shorter
// than asked when the game did not go on.
std::vector<AutoplayResult> autoplay(engine::World& world, const AutoplaySettings& settings);

// --autoplay: plays, prints one result line per level on stdout and gives the exit code: 0
// when every level was decided, 1 for one undecided at the limit or a run that could not go
// on, 2 for a level that does not exist.
int runAutoplay(engine::World& world, const AutoplaySettings& settings);

}  // namespace app
