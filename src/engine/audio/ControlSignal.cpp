/*
 * Evaluates a curve at block boundaries and hands out evenly spaced values between them, one per
 * call.
 */
#include "engine/audio/ControlSignal.h"

namespace engine {

ControlSignal::ControlSignal(std::function<float(float seconds)> curve, float sampleRate)
    : curve_(std::move(curve)), sampleRate_(sampleRate) {}

float ControlSignal::next() {
    if (frame_ % kControlFrames == 0) {
        value_ = curve_(static_cast<float>(frame_) / sampleRate_);
        // A curve going from 0 to 1 across a block of 16 gives a step of 0.0625. The next block
        // starts from the curve again, so rounding errors do not build up.
        const float target = curve_(static_cast<float>(frame_ + kControlFrames) / sampleRate_);
        step_ = (target - value_) / static_cast<float>(kControlFrames);
    }
    const float current = value_;
    value_ += step_;
    ++frame_;
    return current;
}

}  // namespace engine
