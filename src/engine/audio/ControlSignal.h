#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// A slowly changing value, such as an envelope or a sweep, read once per sample. It is worked
// out only every kControlFrames samples and interpolated in between: the ear cannot tell, and
// it saves most of the cost of the curve.
class ControlSignal {
public:
    static constexpr std::size_t kControlFrames = 16;

    ControlSignal(std::function<float(float seconds)> curve, float sampleRate);

    float next();

private:
    std::function<float(float)> curve_;
    float sampleRate_;
    std::size_t frame_ = 0;
    float value_ = 0.0f;
    float step_ = 0.0f;
};

}  // namespace engine
