#pragma once

namespace engine {
class World;
}

namespace game {

// Registers every scene of the game with the world's scene manager.
void registerScenes(engine::World& world);

// The music the first scene (the map) plays, worth synthesising before it is asked for.
const char* firstSceneMusic();

}  // namespace game
