#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/SoftLimiter.h"

namespace engine {

// A float mixing bus, mono or stereo, that rendered sounds are added into. A growing buffer
// lengthens to fit whatever is added, so an effect never cuts off its own tail. A looping
// buffer has a fixed length and folds anything that rings past its end back in at its start,
// which makes the clip loop without a seam. A loop window holds only `frames` frames of a loop
// from `firstFrame` on, so a long loop can be mixed a window at a time.
class MixBuffer {
public:
    static MixBuffer growing(int channels);
    static MixBuffer looping(std::size_t frames, int channels);
    static MixBuffer loopWindow(std::size_t loopFrames, std::size_t firstFrame, std::size_t frames,
                                int channels);

    // Adds mono samples starting at a time; `pan` runs from -1 (left) to 1 (right) and only
    // matters in stereo.
    void mix(std::span<const float> mono, float startSeconds, float gain = 1.0f, float pan = 0.0f);
    void mixAtFrame(std::span<const float> mono, std::ptrdiff_t startFrame, float gain = 1.0f,
                    float pan = 0.0f);

    std::size_t frames() const { return frames_; }
    int channels() const { return channels_; }
    float sample(std::size_t frame, int channel) const;

    // Scales by `gain`, rounds off peaks with the limiter and converts to 16-bit.
    AudioClipData toClip(float gain, const SoftLimiter& limiter = defaultLimiter()) const;
    // The same, added to the end of a clip of as many channels.
    void appendTo(AudioClipData& clip, float gain,
                  const SoftLimiter& limiter = defaultLimiter()) const;

    static const SoftLimiter& defaultLimiter();

private:
    MixBuffer(std::size_t frames, int channels, std::size_t loopFrames, std::size_t firstFrame);
    void ensureFrames(std::size_t frames);
    void addRun(std::span<const float> mono, std::size_t firstFrame, float left, float right);

    std::size_t frames_;
    int channels_;
    std::size_t loopFrames_;  // 0 for a growing buffer
    std::size_t firstFrame_;
    std::vector<float> samples_;
};

}  // namespace engine
