/*
 * Maps linear progress to eased progress. Each curve is written once in its "in" form, and out and
 * inOut derive the other two by mirroring it, so a change to a base curve alters all three
 * variants.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Two half-size copies of the curve, the second turned round: quad at 0.75 gives 1 - 0.25 * 0.5 =
// 0.875.
float inOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}
float out(float t, float (*in)(float)) {
    return 1.0f - in(1.0f - t);
}

float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float quart(float t) {
    return t * t * t * t;
}
float sine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
// Dips to about -0.1 near t = 0.42 before rising, so results can leave the range 0 to 1.
float back(float t) {
    return t * t * ((kBack + 1.0f) * t - kBack);
}
// The ends are set by hand because the formula gives about -0.0005 at t = 0.
float elastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * kPi) / 0.3f);
}

}  // namespace

float ease(Ease kind, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return quad(t);
        case Ease::OutQuad:
            return out(t, quad);
        case Ease::InOutQuad:
            return inOut(t, quad);
        case Ease::InCubic:
            return cubic(t);
        case Ease::OutCubic:
            return out(t, cubic);
        case Ease::InOutCubic:
            return inOut(t, cubic);
        case Ease::InQuart:
            return quart(t);
        case Ease::OutQuart:
            return out(t, quart);
        case Ease::InOutQuart:
            return inOut(t, quart);
        case Ease::InSine:
            return sine(t);
        case Ease::OutSine:
            return out(t, sine);
        case Ease::InOutSine:
            return inOut(t, sine);
        case Ease::InBack:
            return back(t);
        case Ease::OutBack:
            return out(t, back);
        case Ease::InOutBack:
            return inOut(t, back);
        case Ease::InElastic:
            return elastic(t);
        case Ease::OutElastic:
            return out(t, elastic);
        case Ease::InOutElastic:
            return inOut(t, elastic);
        case Ease::Punch:
            // The factor 1 - t shrinks the swing to nothing: about 0.89 at t = 1/9, 0 at t = 1.
            return (1.0f - t) * std::sin(4.5f * kPi * t);
    }
    return t;
}

}  // namespace engine
