#include "backend/SdlAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace backend {
namespace {

constexpr int kMixerChannels = 32;
constexpr int kPitchSteps = 100;  // pitches are cached to the nearest hundredth

int toMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log().info(std::string("Audio: no audio system (") + SDL_GetError() +
                           "); running silent");
        return nullptr;
    }
    if (Mix_OpenAudio(engine::kAudioSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::log().info(std::string("Audio: no audio device (") + Mix_GetError() +
                           "); running silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kMixerChannels);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(frequency, format, channels));
}

SdlAudioOutput::SdlAudioOutput(int frequency, Uint16 format, int channels)
    : frequency_(frequency),
      format_(format),
      channels_(channels),
      channelVoice_(kMixerChannels, 0) {}

SdlAudioOutput::~SdlAudioOutput() {
    Mix_HaltChannel(-1);
    chunks_.clear();  // before the device closes
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::chunkFor(const std::shared_ptr<const engine::ClipAsset>& clip,
                                    float pitch) {
    const int step = std::max(1, static_cast<int>(std::lround(pitch * kPitchSteps)));
    const auto key = std::make_pair(clip.get(), step);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk.get();

    const engine::AudioClipData& pcm = clip->pcm;
    // Playing the samples as if recorded at a higher rate raises the pitch.
    const int sourceRate = std::max(1, pcm.sampleRate * step / kPitchSteps);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), sourceRate, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        engine::log().error("Audio: cannot convert \"" + clip->path + "\": " + SDL_GetError());
        return nullptr;
    }
    Chunk entry;
    entry.clip = clip;
    const int bytes = static_cast<int>(pcm.samples.size() * sizeof(std::int16_t));
    // Already in the device's format: play straight from the clip, which the entry keeps.
    Uint8* data = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.samples.data()));
    Uint32 length = static_cast<Uint32>(bytes);
    if (cvt.needed) {
        entry.pcm.resize(static_cast<std::size_t>(bytes) *
                         static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(entry.pcm.data(), pcm.samples.data(), static_cast<std::size_t>(bytes));
        cvt.len = bytes;
        cvt.buf = entry.pcm.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            engine::log().error("Audio: cannot convert \"" + clip->path + "\": " + SDL_GetError());
            return nullptr;
        }
        entry.pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
        data = entry.pcm.data();
        length = static_cast<Uint32>(entry.pcm.size());
    }
    entry.chunk.reset(Mix_QuickLoad_RAW(data, length));
    if (!entry.chunk) return nullptr;
    Mix_Chunk* chunk = entry.chunk.get();
    chunks_.emplace(key, std::move(entry));
    return chunk;
}

engine::VoiceId SdlAudioOutput::play(const std::shared_ptr<const engine::ClipAsset>& clip,
                                     float volume, float pitch, bool loop) {
    if (!clip || clip->pcm.samples.empty()) return 0;
    Mix_Chunk* chunk = chunkFor(clip, pitch);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size()))
        return 0;  // all channels busy
    Mix_Volume(channel, toMixVolume(volume));
    const engine::VoiceId voice = nextVoice_++;
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void SdlAudioOutput::releaseIdle() {
    std::erase_if(chunks_, [](const auto& entry) {
        const Mix_Chunk* chunk = entry.second.chunk.get();
        for (int channel = 0; channel < kMixerChannels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return false;
        }
        return true;
    });
}

int SdlAudioOutput::channelOf(engine::VoiceId voice) const {
    if (voice == 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (it == channelVoice_.end()) return -1;
    const int channel = static_cast<int>(it - channelVoice_.begin());
    return Mix_Playing(channel) ? channel : -1;
}

void SdlAudioOutput::pause(engine::VoiceId voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_Pause(c);
}

void SdlAudioOutput::resume(engine::VoiceId voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_Resume(c);
}

void SdlAudioOutput::stop(engine::VoiceId voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void SdlAudioOutput::setVolume(engine::VoiceId voice, float volume) {
    if (const int c = channelOf(voice); c >= 0) Mix_Volume(c, toMixVolume(volume));
}

bool SdlAudioOutput::isPlaying(engine::VoiceId voice) const {
    const int c = channelOf(voice);
    return c >= 0 && !Mix_Paused(c);
}

}  // namespace backend
