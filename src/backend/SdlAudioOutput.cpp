/*
 * Plays clips through SDL_mixer, naming each sound by a voice id instead of a mixer channel. A
 * voice whose samples are ready starts at once; otherwise it sits in a waiting list until update()
 * finds them ready, so update() has to be called regularly. Pause, resume, stop and volume calls
 * look in both the waiting list and the channels, and so work in either state. Converted samples
 * are cached by clip and pitch step, and releaseIdle() drops those that no channel is playing.
 */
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

// Maps 0..1 onto the mixer's 0..128, clamping what lies outside: 0.5 gives 64, and 1.5 gives 128.
int toMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The waiting entry of `voice` in `voices`, or nullptr.
template <class Voices>
auto findWaiting(Voices& voices, engine::VoiceId voice) -> decltype(&voices.front()) {
    // The pointer returned reaches into the list itself, so use it before entries are added or
    // erased.
    auto it = std::find_if(voices.begin(), voices.end(),
                           [voice](const auto& w) { return w.voice == voice; });
    return it == voices.end() ? nullptr : &*it;
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log().info(std::string("Audio: no audio system (") + SDL_GetError() +
                           "); running silent");
        return nullptr;
    }
    // No changes allowed: every clip is converted to this one format, never to the device's.
    if (Mix_OpenAudioDevice(engine::kAudioSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        engine::log().info(std::string("Audio: no audio device (") + Mix_GetError() +
                           "); running silent");
        // No object exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // chunkFor() converts clips to the format read back here.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kMixerChannels);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(frequency, format, channels));
}

SdlAudioOutput::SdlAudioOutput(int frequency, Uint16 format, int channels)
    : frequency_(frequency),
      format_(format),
      channels_(channels),
      channelVoice_(kMixerChannels, 0) {}

// The order matters: halting first stops the mixer reading the chunks' samples, and the chunks
// must be freed while the mixer is still open.
SdlAudioOutput::~SdlAudioOutput() {
    Mix_HaltChannel(-1);
    chunks_.clear();  // before the device closes
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::chunkFor(const std::shared_ptr<const engine::ClipAsset>& clip,
                                    const engine::AudioClipData& pcm, float pitch) {
    // A pitch of 1.234 becomes step 123, and anything that rounds to zero becomes step 1. The
    // clip's address can serve as a key because the cached entry holds the clip, so no other clip
    // can take that address meanwhile.
    const int step = std::max(1, static_cast<int>(std::lround(pitch * kPitchSteps)));
    const auto key = std::make_pair(clip.get(), step);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk.get();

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
        // SDL converts in place and may need more room on the way than the result takes: len_mult
        // sizes the buffer for the work, and len_cvt trims it afterwards.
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
    // The mixer keeps this pointer without copying the samples, so the entry must own them for as
    // long as the chunk lives, through either its buffer or its clip.
    entry.chunk.reset(Mix_QuickLoad_RAW(data, length));
    if (!entry.chunk) return nullptr;
    Mix_Chunk* chunk = entry.chunk.get();
    chunks_.emplace(key, std::move(entry));
    firstPlays_.push_back(clip->path);
    return chunk;
}

engine::VoiceId SdlAudioOutput::play(const std::shared_ptr<const engine::ClipAsset>& clip,
                                     float volume, float pitch, bool loop) {
    if (!clip || !clip->samples.valid()) return 0;
    // The id is given out before the sound starts, so the caller can already pause, stop or change
    // a voice that is still waiting.
    const engine::VoiceId voice = nextVoice_++;
    if (const engine::AudioClipData* pcm = clip->readySamples()) {
        return start(voice, clip, *pcm, volume, pitch, loop) ? voice : 0;
    }
    waiting_.push_back({voice, clip, volume, pitch, loop});
    return voice;
}

// Puts a voice on a free channel. False means nothing was started: the clip is empty, its
// conversion failed or no channel was free.
bool SdlAudioOutput::start(engine::VoiceId voice,
                           const std::shared_ptr<const engine::ClipAsset>& clip,
                           const engine::AudioClipData& pcm, float volume, float pitch, bool loop) {
    if (pcm.samples.empty()) return false;
    Mix_Chunk* chunk = chunkFor(clip, pcm, pitch);
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size()))
        return false;  // all channels busy
    // A channel keeps the volume its last sound had, so it is set for each new voice.
    Mix_Volume(channel, toMixVolume(volume));
    // Overwrites the id of the channel's finished voice, so later calls with that old id no longer
    // reach this channel.
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return true;
}

// An entry whose samples are ready leaves the list whether or not it could start, so there is no
// second try. Time spent paused does not count as waiting. A one-shot sound that has waited past
// kLatestEffectStart is dropped rather than played late, while a loop waits as long as it takes.
void SdlAudioOutput::update(float realDeltaSeconds) {
    std::erase_if(waiting_, [&](WaitingVoice& w) {
        if (const engine::AudioClipData* pcm = w.clip->readySamples()) {
            if (start(w.voice, w.clip, *pcm, w.volume, w.pitch, w.loop) && w.paused) {
                // A pause asked for during the wait has to be carried over to the channel.
                Mix_Pause(channelOf(w.voice));
            }
            return true;
        }
        if (!w.paused) w.waited += realDeltaSeconds;
        return !w.loop && w.waited > kLatestEffectStart;
    });
}

SdlAudioOutput::WaitingVoice* SdlAudioOutput::waiting(engine::VoiceId voice) {
    return findWaiting(waiting_, voice);
}

const SdlAudioOutput::WaitingVoice* SdlAudioOutput::waiting(engine::VoiceId voice) const {
    return findWaiting(waiting_, voice);
}

void SdlAudioOutput::releaseIdle() {
    std::erase_if(chunks_, [](const auto& entry) {
        const Mix_Chunk* chunk = entry.second.chunk.get();
        for (int channel = 0; channel < kMixerChannels; ++channel) {
            // Mix_GetChunk can still name the last chunk of a channel that has finished, so
            // Mix_Playing is asked too. It counts paused channels as playing, which keeps their
            // chunks.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return false;
        }
        return true;
    });
}

int SdlAudioOutput::channelOf(engine::VoiceId voice) const {
    // Channels not yet used hold 0, so looking up voice 0 would match one of them.
    if (voice == 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (it == channelVoice_.end()) return -1;
    const int channel = static_cast<int>(it - channelVoice_.begin());
    // Ids stay in the table after their sound ends, so a match counts only while the channel is
    // active; a paused one still is, which lets resume() find it.
    return Mix_Playing(channel) ? channel : -1;
}

void SdlAudioOutput::pause(engine::VoiceId voice) {
    if (WaitingVoice* w = waiting(voice)) w->paused = true;
    if (const int c = channelOf(voice); c >= 0) Mix_Pause(c);
}

void SdlAudioOutput::resume(engine::VoiceId voice) {
    if (WaitingVoice* w = waiting(voice)) w->paused = false;
    if (const int c = channelOf(voice); c >= 0) Mix_Resume(c);
}

void SdlAudioOutput::stop(engine::VoiceId voice) {
    // Once erased here, the voice cannot be started by a later update().
    std::erase_if(waiting_, [voice](const WaitingVoice& w) { return w.voice == voice; });
    if (const int c = channelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void SdlAudioOutput::setVolume(engine::VoiceId voice, float volume) {
    // Stored as given; start() clamps it when the voice gets its channel.
    if (WaitingVoice* w = waiting(voice)) w->volume = volume;
    if (const int c = channelOf(voice); c >= 0) Mix_Volume(c, toMixVolume(volume));
}

bool SdlAudioOutput::isPlaying(engine::VoiceId voice) const {
    // A voice still waiting for its samples counts as playing unless it is paused.
    if (const WaitingVoice* w = waiting(voice)) return !w->paused;
    const int c = channelOf(voice);
    return c >= 0 && !Mix_Paused(c);
}

}  // namespace backend
