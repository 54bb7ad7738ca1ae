/*
 * Plays the background music according to a stored on/off switch. Start publishes the instance,
 * reads the switch and prepares the player; ClickSound flips and stores it, and both end in
 * followSwitch, which plays or pauses to match.
 */
#include "game/sound/BackgroundMusic.h"

#include "engine/core/World.h"
#include "game/progress/StoreKeys.h"
#include "game/sound/SettingSoundMusic.h"

namespace game {

void BackgroundMusic::start() {
    _instance = handleAs<BackgroundMusic>();
    engine::PreferenceStore& prefs = *world().preferences();
    // Read as the int it is stored as: a float read of it would give 0, and the music would
    // never start.
    isEnabledSound = prefs.hasKey(keys::enabledSound) ? prefs.getInt(keys::enabledSound) : 1;
    engine::AudioSource* music = audioSource.get();
    if (!music) return;
    music->setClip(kMusic);
    // This is the volume held in memory, 1 until SoundManager::awake loads the stored one or the
    // slider moves.
    music->setVolume(SettingSoundMusic::volumMusic);
    followSwitch();
}

void BackgroundMusic::PauseMusic() {
    if (engine::AudioSource* music = audioSource.get()) music->pause();
}

void BackgroundMusic::PlayMusic() {
    engine::AudioSource* music = audioSource.get();
    if (!music) return;
    // A paused player is resumed to keep its position, and one already playing is left alone so a
    // repeated call does not restart it.
    if (music->isPaused()) {
        music->unPause();
    } else if (!music->isPlaying()) {
        music->play();
    }
}

void BackgroundMusic::ClickSound() {
    isEnabledSound = isEnabledSound > 0 ? 0 : 1;
    world().preferences()->setInt(keys::enabledSound, isEnabledSound);
    followSwitch();
}

void BackgroundMusic::followSwitch() {
    if (isEnabledSound > 0) {
        PlayMusic();
    } else {
        PauseMusic();
    }
}

}  // namespace game
