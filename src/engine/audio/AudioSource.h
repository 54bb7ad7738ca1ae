#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time (plus fire-and-forget one-shots) through the world's audio output.
// Stops when disabled or destroyed.
class AudioSource : public Component {
public:
    void setClip(std::string_view path);
    void setClip(std::shared_ptr<const ClipAsset> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<const ClipAsset>& clip() const { return clip_; }

    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void play();
    void pause();
    void unPause();
    void stop();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Plays `clip` once on top of whatever plays, at volume × `volumeScale`.
    void playOneShot(const std::shared_ptr<const ClipAsset>& clip, float volumeScale = 1.0f);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<const ClipAsset> clip_;
    float volume_ = 1.0f;
    VoiceId voice_ = 0;
    bool paused_ = false;
};

}  // namespace engine
