#pragma once

namespace engine {
class World;
}

namespace game {

// Registers every scene of the game with the world's scene manager.
void registerScenes(engine::World& world);

// The scene a run starts in when none is asked for.
const char* firstScene();

// The music the first scene plays, worth synthesising before it is asked for.
const char* firstSceneMusic();

}  // namespace game
