/*
 * Keeps the id of one main voice in the world's audio output and forwards control calls to it,
 * with 0 meaning no voice. The id stays set when a clip ends by itself, so isPlaying() has to ask
 * the output as well.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void AudioSource::setClip(std::string_view path) {
    clip_ = world().resources().clips().get(path);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) world().audio().setVolume(voice_, volume_);
}

void AudioSource::play() {
    // Stop first: the new id overwrites the old one, and a looping voice could then no longer be
    // stopped from here.
    stop();
    if (!isActiveAndEnabled()) return;
    voice_ = world().audio().play(clip_, volume_, pitch, loop);
}

void AudioSource::pause() {
    if (!voice_) return;
    world().audio().pause(voice_);
    paused_ = true;
}

void AudioSource::unPause() {
    if (!voice_) return;
    world().audio().resume(voice_);
    paused_ = false;
}

void AudioSource::stop() {
    if (voice_) world().audio().stop(voice_);
    voice_ = 0;
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return voice_ && world().audio().isPlaying(voice_);
}

void AudioSource::playOneShot(const std::shared_ptr<const ClipAsset>& clip, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    // The returned id is dropped, so later stop(), pause() and setVolume() calls do not reach a
    // one-shot.
    world().audio().play(clip, volume_ * volumeScale, pitch, false);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace engine
