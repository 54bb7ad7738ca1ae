#pragma once

namespace engine {
class World;
}

namespace game {

struct SetupOptions {
    // Synthesises the music loops on worker threads from the start, so the first scene's
    // music is ready without a hitch. Tests leave it off.
    bool preloadMusic = false;
};

// Everything the game registers with a fresh world: its scenes and where its sounds come
// from. Sprites are the backend's business (they are files).
void installGame(engine::World& world, SetupOptions options = {});

}  // namespace game
