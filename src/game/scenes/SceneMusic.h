#pragma once

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// The scene's looping music player, on `canvas`; the scene's music component loads its clip
// and starts it.
engine::AudioSource& addSceneMusic(engine::GameObject& canvas);

}  // namespace game
