/*
 * Holds a glide as a curve, two end values and a duration, and at() reads it at a given time.
 * Times before zero give the start value.
 */
#include "engine/audio/Sweep.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sweep::Sweep(Curve curve, float from, float to, float seconds)
    : curve_(curve), from_(from), to_(to), seconds_(seconds) {}

Sweep Sweep::constant(float value) {
    return {Curve::Linear, value, value, 0.0f};
}

Sweep Sweep::linear(float from, float to, float seconds) {
    return {Curve::Linear, from, to, seconds};
}

Sweep Sweep::exponential(float from, float to, float seconds) {
    return {Curve::Exponential, from, to, seconds};
}

float Sweep::at(float seconds) const {
    // Also keeps a zero duration, as constant() passes, from becoming a divisor below.
    if (seconds_ <= 0.0f || seconds >= seconds_) return to_;
    const float progress = std::max(seconds, 0.0f) / seconds_;
    // A ratio needs both ends above zero; other ranges glide linearly. Halfway from 200 to 50 is
    // 100 here, but 125 on the linear curve.
    if (curve_ == Curve::Exponential && from_ > 0.0f && to_ > 0.0f) {
        return from_ * std::pow(to_ / from_, progress);
    }
    return from_ + (to_ - from_) * progress;
}

}  // namespace engine
