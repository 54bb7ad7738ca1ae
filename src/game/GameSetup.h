#pragma once

#include <string>

namespace engine {
class World;
}

namespace game {

struct SetupOptions {
    // Whether clips come with their samples: only where they are heard. Without, a clip is
    // its length alone (headless runs and tests), and nothing is synthesised.
    bool withSamples = false;
    // With samples: every clip is synthesised on worker threads from the start, this one (the
    // first scene's music) first.
    std::string firstMusic;
};

// Everything the game registers with a fresh world: its scenes, its templates and where its
// sounds come from. Sprites are the backend's business (they are files).
void installGame(engine::World& world, SetupOptions options = {});

struct GameData;

// The objects that live for the whole run, made once at start: the persistent
// `GlobalFunctions` (which seeds a fresh store at its first frame), the level database, the
// interior and kitchen upgrade tables and the notice shown while progress cannot be saved,
// with the text settings in place. Needs the world's store.
void startGame(engine::World& world, GameData data);

}  // namespace game
