#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace backend {

// The audio device through SDL_mixer. Clips are converted once to the device's format (and
// to each pitch they are played at) and cached.
class SdlAudioOutput final : public engine::AudioOutput {
public:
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
    SdlAudioOutput(int frequency, Uint16 format, int channels);
    Mix_Chunk* chunkFor(const std::shared_ptr<const engine::ClipAsset>& clip, float pitch);
    // The mixer channel still playing `voice`, or -1.
    int channelOf(engine::VoiceId voice) const;

    int frequency_;
    Uint16 format_;
    int channels_;
    std::map<std::pair<const engine::ClipAsset*, int>, Chunk> chunks_;
    std::vector<engine::VoiceId> channelVoice_;  // which voice each mixer channel plays
    engine::VoiceId nextVoice_ = 1;
};

}  // namespace backend
