/*
 * Starts the level's music at the stored volume, and in each frame of the pause state resumes it
 * if something has paused it.
 */
#include "game/sound/SoundGame.h"

#include "game/core/GameSetting.h"
#include "game/sound/SettingSoundMusic.h"

namespace game {

void SoundGame::start() {
    instance = handleAs<SoundGame>();
    engine::AudioSource* music = MapMusic.get();
    if (!music) return;
    music->setClip(kMusic);
    music->play();
    music->setVolume(SettingSoundMusic::getMusicVolume(world()));
}

void SoundGame::update() {
    // In other game states a paused player is left paused.
    if (GameSetting::_gameState != GameSetting::GameState::isPause) return;
    if (engine::AudioSource* music = MapMusic.get(); music && music->isPaused()) music->unPause();
}

}  // namespace game
