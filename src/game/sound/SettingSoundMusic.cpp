/*
 * Carries the two volume sliders to the preference store, to the shared static volumes and to
 * music that is already playing. Start shows the stored values and then attaches listeners; from
 * there each move runs SliderSound or SliderMusic, which reads the slider again and passes the
 * value on. SoundManager and BackgroundMusic read the statics, while the map and level music read
 * the store when they start.
 */
#include "game/sound/SettingSoundMusic.h"

#include "engine/core/World.h"
#include "game/progress/StoreKeys.h"
#include "game/sound/BackgroundMusic.h"
#include "game/sound/SoundMap.h"

namespace game {

namespace {

// A world without a store (a screen tried on its own) plays at full volume.
float storedVolume(engine::World& world, const char* key) {
    const engine::PreferenceStore* store = world.preferences();
    return store ? store->getFloat(key) : 1.0f;
}

}  // namespace

float SettingSoundMusic::getSoundVolume(engine::World& world) {
    return storedVolume(world, keys::volumeSound);
}

float SettingSoundMusic::getMusicVolume(engine::World& world) {
    return storedVolume(world, keys::volumeMusic);
}

void SettingSoundMusic::start() {
    engine::Slider* sound = sliderSound.get();
    engine::Slider* music = sliderMusic.get();
    // The stored values are set before this popup's listeners are attached, so showing them cannot
    // write them back.
    if (sound) sound->setValue(getSoundVolume(world()), false);
    if (music) music->setValue(getMusicVolume(world()), false);
    // The listeners hold a handle rather than this pointer, so a slider event after the popup is
    // gone does nothing.
    const auto self = handleAs<SettingSoundMusic>();
    if (sound) {
        sound->addListener([self](float) {
            if (SettingSoundMusic* popup = self.get()) popup->SliderSound();
        });
    }
    if (music) {
        music->addListener([self](float) {
            if (SettingSoundMusic* popup = self.get()) popup->SliderMusic();
        });
    }
}

void SettingSoundMusic::SliderSound() {
    engine::Slider* slider = sliderSound.get();
    if (!slider) return;
    // SoundManager reads this static each time it starts an effect, which is how the next effect
    // gets the new volume.
    volumSound = slider->value();
    world().preferences()->setFloat(keys::volumeSound, volumSound);
    if (BackgroundMusic* background = BackgroundMusic::Instance()) {
        for (const engine::Handle<engine::AudioSource>& player : background->audios) {
            if (engine::AudioSource* source = player.get()) source->setVolume(volumSound);
        }
    }
}

void SettingSoundMusic::SliderMusic() {
    engine::Slider* slider = sliderMusic.get();
    if (!slider) return;
    volumMusic = slider->value();
    // Storing the value also serves the level music, since SoundGame reads the store and not the
    // static.
    world().preferences()->setFloat(keys::volumeMusic, volumMusic);
    // The map and background players are looked up separately, so either may be absent without
    // stopping the other's update.
    if (SoundMap* map = SoundMap::instance.get()) {
        if (engine::AudioSource* music = map->MapMusic.get()) music->setVolume(volumMusic);
    }
    if (BackgroundMusic* background = BackgroundMusic::Instance()) {
        if (engine::AudioSource* music = background->audioSource.get()) {
            music->setVolume(volumMusic);
        }
    }
}

}  // namespace game
