/*
 * Puts an audio source set to loop on the canvas; no clip is set here.
 */
#include "game/scenes/SceneMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

engine::AudioSource& addSceneMusic(engine::GameObject& canvas) {
    auto& music = canvas.addComponent<engine::AudioSource>();
    music.loop = true;
    return music;
}

}  // namespace game
