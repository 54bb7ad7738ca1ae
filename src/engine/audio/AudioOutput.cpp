/*
 * Simulates playback with a countdown per voice, so sounds start and end on time though nothing is
 * heard. play() adds a voice, later calls look it up by id, and stop() or an expired countdown in
 * update() removes it. An id that is gone is simply not found: setters then do nothing and queries
 * answer false or zero.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <utility>

namespace engine {

VoiceId SilentAudioOutput::play(const std::shared_ptr<const ClipAsset>& clip, float volume,
                                float pitch, bool loop) {
    if (!clip || clip->seconds <= 0.0) return 0;
    // The floor keeps the division finite: a 3 s clip at pitch 1.5 lasts 2 s, while pitch 0 or
    // below stretches it to 100 times its length.
    const double length = clip->seconds / std::max(0.01f, pitch);
    const VoiceId id = next_++;
    voices_.push_back({id, length, volume, loop, false});
    return id;
}

const SilentAudioOutput::Voice* SilentAudioOutput::find(VoiceId voice) const {
    // Binary search needs ascending ids: play() appends rising ones and erase_if keeps the order.
    const auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                                     [](const Voice& v, VoiceId id) { return v.id < id; });
    return it != voices_.end() && it->id == voice ? &*it : nullptr;
}

SilentAudioOutput::Voice* SilentAudioOutput::find(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).find(voice));
}

void SilentAudioOutput::pause(VoiceId voice) {
    if (Voice* v = find(voice)) v->paused = true;
}

void SilentAudioOutput::resume(VoiceId voice) {
    if (Voice* v = find(voice)) v->paused = false;
}

void SilentAudioOutput::stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void SilentAudioOutput::setVolume(VoiceId voice, float volume) {
    if (Voice* v = find(voice)) v->volume = volume;
}

bool SilentAudioOutput::isPlaying(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && !v->paused;
}

float SilentAudioOutput::volumeOf(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->volume : 0.0f;
}

void SilentAudioOutput::update(float realDeltaSeconds) {
    for (Voice& v : voices_) {
        if (!v.paused && !v.loop) v.remaining -= realDeltaSeconds;
    }
    // A looping voice is not counted down, so its remaining time stays above zero and it lasts
    // until stop().
    std::erase_if(voices_, [](const Voice& v) { return v.remaining <= 0.0; });
}

}  // namespace engine
