#include "game/scenes/SceneMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

void addSceneMusic(engine::GameObject& canvas, const char* clip) {
    auto& music = canvas.addComponent<engine::AudioSource>();
    music.setClip(clip);
    music.loop = true;
    music.playOnAwake = true;
    music.setVolume(0.6f);
}

}  // namespace game
