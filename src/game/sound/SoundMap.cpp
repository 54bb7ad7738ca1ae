/*
 * Publishes the map's music component so the music slider can reach its player, then starts the
 * clip at the stored volume.
 */
#include "game/sound/SoundMap.h"

#include "game/sound/SettingSoundMusic.h"

namespace game {

void SoundMap::start() {
    instance = handleAs<SoundMap>();
    engine::AudioSource* music = MapMusic.get();
    if (!music) return;
    music->setClip(kMusic);
    music->setVolume(SettingSoundMusic::getMusicVolume(world()));
    music->play();
}

}  // namespace game
