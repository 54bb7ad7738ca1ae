#pragma once

#include <string>
#include <vector>

#include "app/replay/Replay.h"

namespace engine {
class World;
}

namespace app::replay {

// Where a playback came to, taken where the recording took its end.
struct Playback {
    int frames = 0;        // frames stepped
    bool started = false;  // the level scene became active
    game::LevelOutcome outcome;
    StoreValues store;
    // How it differs from the recording's end; empty when it is the same.
    std::vector<std::string> differences;
};

// Plays `replay` in `world`, which has the game installed and started and a store of its
// own (its values are replaced by the recording's). Steps the recorded frames with the
// recorded input, the world clock stepped as the recording's was.
Playback play(engine::World& world, const Replay& replay);

// The final level state and the store as one JSON document (--dump-state).
std::string stateJson(const Replay& replay, const Playback& playback);

}  // namespace app::replay
