#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <iterator>

namespace engine {

VoiceId SilentAudioOutput::play(const std::shared_ptr<const ClipAsset>& clip, float volume,
                                float pitch, bool loop) {
    if (!clip || clip->seconds <= 0.0) return 0;
    const double length = clip->seconds / std::max(0.01f, pitch);
    const VoiceId id = next_++;
    voices_[id] = {length, volume, loop, false};
    return id;
}

void SilentAudioOutput::pause(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudioOutput::resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentAudioOutput::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool SilentAudioOutput::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.paused;
}

float SilentAudioOutput::volumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

void SilentAudioOutput::update(float realDeltaSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused && !v.loop) v.remaining -= realDeltaSeconds;
        it = v.remaining <= 0.0 ? voices_.erase(it) : std::next(it);
    }
}

}  // namespace engine
