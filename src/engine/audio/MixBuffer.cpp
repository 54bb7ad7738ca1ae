/*
 * Sums mono sounds into a float buffer, mono or stereo, and turns the result into 16-bit samples
 * through a limiter. The buffer either grows to fit what is mixed in, or covers a window of a
 * fixed loop where sounds running past the end wrap to the start. A loop length of 0 marks the
 * growing kind, and mixAtFrame() branches on it. Levels are not limited while mixing, so the gain
 * and limiter act on the finished sum.
 */
#include "engine/audio/MixBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

MixBuffer::MixBuffer(std::size_t frames, int channels, std::size_t loopFrames,
                     std::size_t firstFrame)
    : frames_(frames),
      channels_(channels),
      loopFrames_(loopFrames),
      firstFrame_(firstFrame),
      samples_(frames * static_cast<std::size_t>(channels), 0.0f) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("MixBuffer is mono or stereo");
    // The window may not cross the loop's end, because mixAtFrame() compares it with plain ranges
    // that do not wrap.
    if (loopFrames > 0 && (frames == 0 || firstFrame + frames > loopFrames)) {
        throw std::invalid_argument("a looping MixBuffer needs a length within its loop");
    }
}

MixBuffer MixBuffer::growing(int channels) {
    return {0, channels, 0, 0};
}

MixBuffer MixBuffer::looping(std::size_t frames, int channels) {
    // Needed besides the constructor's check: a length of 0 would also be a loop length of 0 and
    // quietly make a growing buffer.
    if (frames == 0) throw std::invalid_argument("a looping MixBuffer needs a length");
    return {frames, channels, frames, 0};
}

MixBuffer MixBuffer::loopWindow(std::size_t loopFrames, std::size_t firstFrame, std::size_t frames,
                                int channels) {
    if (loopFrames == 0) throw std::invalid_argument("a looping MixBuffer needs a length");
    return {frames, channels, loopFrames, firstFrame};
}

const SoftLimiter& MixBuffer::defaultLimiter() {
    static const SoftLimiter limiter(0.6f, 0.9f);
    return limiter;
}

// Only ever grows; existing samples keep their place and new frames start silent, ready to be
// added to.
void MixBuffer::ensureFrames(std::size_t frames) {
    if (frames <= frames_) return;
    frames_ = frames;
    samples_.resize(frames_ * static_cast<std::size_t>(channels_), 0.0f);
}

void MixBuffer::mix(std::span<const float> mono, float startSeconds, float gain, float pan) {
    // Rounds to the nearest frame, so a start that falls a hair short in floating point does not
    // land one frame early.
    const auto startFrame =
        static_cast<std::ptrdiff_t>(std::lround(startSeconds * kAudioSampleRate));
    mixAtFrame(mono, startFrame, gain, pan);
}

void MixBuffer::mixAtFrame(std::span<const float> mono, std::ptrdiff_t startFrame, float gain,
                           float pan) {
    if (mono.empty()) return;
    // Constant-power pan: a sound keeps its loudness as it moves across.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    // Mono ignores the pan. In stereo a centred sound gets about 0.707 of the gain on each side,
    // and the squares of the two sides add up to the gain squared at any pan.
    const float left = channels_ == 1 ? gain : gain * std::cos(angle);
    const float right = gain * std::sin(angle);
    if (loopFrames_ == 0) {
        // Sound before the start of a growing buffer has nowhere to go.
        const auto skip = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, -startFrame));
        if (skip >= mono.size()) return;
        // For a negative start the cast wraps around and adding skip wraps it back: -100 with a
        // skip of 100 gives frame 0.
        const auto firstFrame = static_cast<std::size_t>(startFrame) + skip;
        ensureFrames(firstFrame + mono.size() - skip);
        addRun(mono.subspan(skip), firstFrame, left, right);
        return;
    }
    // Each pass over the loop adds what falls inside the window; the sums run in the order the
    // sounds come, so a loop mixed a window at a time has the very samples of one mixed whole.
    const auto loopFrames = static_cast<std::ptrdiff_t>(loopFrames_);
    // The remainder of a negative number is negative in C++, so the loop length is added before
    // the second remainder: -100 in a loop of 1000 becomes 900.
    auto frame = static_cast<std::size_t>(((startFrame % loopFrames) + loopFrames) % loopFrames);
    const std::size_t windowEnd = firstFrame_ + frames_;
    while (!mono.empty()) {
        // With a loop of 1000, a window over frames 400 to 599 and a 1000-frame sound starting at
        // 500, the first pass adds sound frames 0 to 99 at window frame 100. The second starts at
        // loop frame 0 and adds sound frames 900 to 999 at window frame 0.
        const std::size_t run = std::min(mono.size(), loopFrames_ - frame);
        const std::size_t from = std::max(frame, firstFrame_);
        const std::size_t to = std::min(frame + run, windowEnd);
        if (from < to)
            addRun(mono.subspan(from - frame, to - from), from - firstFrame_, left, right);
        // Moves past the whole run, including what fell outside the window, so the sound stays in
        // step with the loop.
        mono = mono.subspan(run);
        frame = 0;
    }
}

void MixBuffer::addRun(std::span<const float> mono, std::size_t firstFrame, float left,
                       float right) {
    // Frames are interleaved, so a stereo frame begins at twice its index. The caller must have
    // made room, as nothing is checked here.
    float* out = samples_.data() + firstFrame * static_cast<std::size_t>(channels_);
    if (channels_ == 1) {
        for (std::size_t i = 0; i < mono.size(); ++i) out[i] += mono[i] * left;
        return;
    }
    for (std::size_t i = 0; i < mono.size(); ++i) {
        out[2 * i] += mono[i] * left;
        out[2 * i + 1] += mono[i] * right;
    }
}

float MixBuffer::sample(std::size_t frame, int channel) const {
    return samples_.at(frame * static_cast<std::size_t>(channels_) +
                       static_cast<std::size_t>(channel));
}

AudioClipData MixBuffer::toClip(float gain, const SoftLimiter& limiter) const {
    AudioClipData clip;
    clip.channels = channels_;
    clip.samples.reserve(samples_.size());
    appendTo(clip, gain, limiter);
    return clip;
}

// Adds to the end of the clip, so consecutive windows of a loop can be converted one after another
// into a single clip.
void MixBuffer::appendTo(AudioClipData& clip, float gain, const SoftLimiter& limiter) const {
    if (clip.channels != channels_) throw std::invalid_argument("a clip takes its own channels");
    for (float sample : samples_) {
        const float limited = limiter.apply(sample * gain);
        const float scaled = limited * 32767.0f;
        // The cast cuts towards zero, so half a unit is added away from zero first to round:
        // 16383.5 becomes 16384 and -16383.5 becomes -16384. The result fits 16 bits as long as
        // the limited value stays within -1 to 1.
        clip.samples.push_back(static_cast<std::int16_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f)));
    }
}

}  // namespace engine
