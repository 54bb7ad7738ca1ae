#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/Media.h"

namespace backend {

// The audio device through SDL_mixer, always mixing 16-bit stereo at kAudioSampleRate (SDL
// converts for the device on its own thread). Clips are converted once to that format (and to
// each pitch they are played at) and cached. A clip whose samples are still being made plays
// once they come, without holding up the frame; an effect that would come later than
// kLatestEffectStart after it was asked for is left out, as it would no longer fit what the
// player sees.
class SdlAudioOutput final : public MediaAudio {
public:
    static constexpr double kLatestEffectStart = 0.25;

    // Nullptr (and one info line) when there is no audio device; the game then runs silent.
    static std::unique_ptr<SdlAudioOutput> open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    engine::VoiceId play(const std::shared_ptr<const engine::ClipAsset>& clip, float volume,
                         float pitch, bool loop) override;
    void pause(engine::VoiceId voice) override;
    void resume(engine::VoiceId voice) override;
    void stop(engine::VoiceId voice) override;
    void setVolume(engine::VoiceId voice, float volume) override;
    bool isPlaying(engine::VoiceId voice) const override;
    void releaseIdle() override;
    void update(float realDeltaSeconds) override;

    std::vector<std::string> takeFirstPlays() override { return std::exchange(firstPlays_, {}); }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct Chunk {
        std::shared_ptr<const engine::ClipAsset> clip;  // keeps the cache key's clip alive
        std::vector<Uint8> pcm;                         // the chunk plays from this buffer
        ChunkPtr chunk;
    };
    // A voice whose clip has no samples yet.
    struct WaitingVoice {
        engine::VoiceId voice;
        std::shared_ptr<const engine::ClipAsset> clip;
        float volume;
        float pitch;
        bool loop;
        bool paused = false;
        double waited = 0.0;
    };
    SdlAudioOutput(int frequency, Uint16 format, int channels);
    Mix_Chunk* chunkFor(const std::shared_ptr<const engine::ClipAsset>& clip,
                        const engine::AudioClipData& pcm, float pitch);
    // Starts `voice` on a free mixer channel; false when none is free or the clip cannot play.
    bool start(engine::VoiceId voice, const std::shared_ptr<const engine::ClipAsset>& clip,
               const engine::AudioClipData& pcm, float volume, float pitch, bool loop);
    // The mixer channel still playing `voice`, or -1.
    int channelOf(engine::VoiceId voice) const;
    WaitingVoice* waiting(engine::VoiceId voice);
    const WaitingVoice* waiting(engine::VoiceId voice) const;

    int frequency_;
    Uint16 format_;
    int channels_;
    std::map<std::pair<const engine::ClipAsset*, int>, Chunk> chunks_;
    std::vector<engine::VoiceId> channelVoice_;  // which voice each mixer channel plays
    std::vector<WaitingVoice> waiting_;
    std::vector<std::string> firstPlays_;
    engine::VoiceId nextVoice_ = 1;
};

}  // namespace backend
