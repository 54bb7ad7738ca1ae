#pragma once

namespace engine {
class World;
}

namespace game {

// Everything the game registers with a fresh world: its scenes and where its sounds come
// from. Sprites are the backend's business (they are files).
void installGame(engine::World& world);

}  // namespace game
