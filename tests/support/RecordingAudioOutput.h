#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace testing_support {

// Plays nothing and keeps time like the silent output, so sources see their voices end as
// they would with a mixer, and remembers every voice it was asked for.
class RecordingAudioOutput final : public engine::AudioOutput {
public:
    struct Voice {
        std::string clip;
        bool loop = false;
        float volume = 0.0f;
        engine::VoiceId id = 0;
    };

    engine::VoiceId play(const std::shared_ptr<const engine::ClipAsset>& clip, float volume,
                         float pitch, bool loop) override {
        const engine::VoiceId id = silent_.play(clip, volume, pitch, loop);
        voices_.push_back({clip ? clip->path : "", loop, volume, id});
        return id;
    }
    void pause(engine::VoiceId voice) override { silent_.pause(voice); }
    void resume(engine::VoiceId voice) override { silent_.resume(voice); }
    void stop(engine::VoiceId voice) override { silent_.stop(voice); }
    void setVolume(engine::VoiceId voice, float volume) override {
        silent_.setVolume(voice, volume);
    }
    bool isPlaying(engine::VoiceId voice) const override { return silent_.isPlaying(voice); }
    void update(float realDeltaSeconds) override { silent_.update(realDeltaSeconds); }

    // The voices of `clip`, oldest first.
    std::vector<Voice> of(std::string_view clip) const {
        std::vector<Voice> found;
        std::copy_if(voices_.begin(), voices_.end(), std::back_inserter(found),
                     [&](const Voice& v) { return v.clip == clip; });
        return found;
    }
    std::size_t count(std::string_view clip) const { return of(clip).size(); }
    // The voice's volume now (0 once it ended).
    float volumeOf(engine::VoiceId voice) const { return silent_.volumeOf(voice); }

private:
    engine::SilentAudioOutput silent_;
    std::vector<Voice> voices_;
};

}  // namespace testing_support
