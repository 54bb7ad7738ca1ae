#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The scene's looping music, started as the scene wakes, on `canvas`.
void addSceneMusic(engine::GameObject& canvas, const char* clip);

}  // namespace game
