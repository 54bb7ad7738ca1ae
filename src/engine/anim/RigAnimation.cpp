/*
 * Evaluates a motion channel as a pure function of time with no stored state, so equal times give
 * equal offsets.
 */
#include "engine/anim/RigAnimation.h"

#include <cmath>
#include <numbers>

namespace engine {

float MotionChannel::valueAt(float seconds) const {
    constexpr float kPi = std::numbers::pi_v<float>;
    const float cycle = frequency * seconds + phase;
    const float angle = 2.0f * kPi * cycle;
    switch (shape) {
        case MotionShape::Sine:
            return amplitude * std::sin(angle);
        case MotionShape::Bob:
            return amplitude * std::abs(std::sin(kPi * cycle));
        case MotionShape::Swing:
            // asin(sin) folds the angle into a triangle wave, and 2/pi scales it to the amplitude:
            // 25 at an eighth of a cycle gives 12.5.
            return amplitude * (2.0f / kPi) * std::asin(std::sin(angle));
        case MotionShape::Shake:
            // Two unrelated frequencies never line up into a visible rhythm.
            return amplitude * (0.6f * std::sin(angle) + 0.4f * std::sin(2.3f * angle + 1.7f));
        case MotionShape::Pulse: {
            const float within = cycle - std::floor(cycle);
            // A duty of 0 never passes the comparison, so the division is not reached.
            return within < duty ? amplitude * std::sin(kPi * within / duty) : 0.0f;
        }
        case MotionShape::Hold:
            return amplitude;
    }
    return 0.0f;
}

}  // namespace engine
