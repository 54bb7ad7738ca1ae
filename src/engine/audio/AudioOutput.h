#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {

using VoiceId = std::uint32_t;

// Where audio sources send their sound: the SDL mixer in the game, a silent stand-in
// without an audio device (headless runs, CI, tests).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // 0 when the clip cannot be played.
    virtual VoiceId play(const std::shared_ptr<const ClipAsset>& clip, float volume, float pitch,
                         bool loop) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Called once a frame with real time.
    virtual void update(float /*realDeltaSeconds*/) {}
    // Lets go of what it keeps for clips no voice is playing (after a scene change).
    virtual void releaseIdle() {}
};

// Plays nothing, but keeps time like a mixer would: a voice plays for its clip's length
// (divided by its pitch) unless it loops. Needs no samples, only the length.
class SilentAudioOutput final : public AudioOutput {
public:
    VoiceId play(const std::shared_ptr<const ClipAsset>& clip, float volume, float pitch,
                 bool loop) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void update(float realDeltaSeconds) override;

    std::size_t voiceCount() const { return voices_.size(); }
    float volumeOf(VoiceId voice) const;

private:
    struct Voice {
        VoiceId id;
        double remaining;
        float volume;
        bool loop;
        bool paused;
    };
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;

    // In the order they started, which is the order of their ids; a vector keeps its room,
    // so playing a sound in a steady frame allocates nothing.
    std::vector<Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace engine
