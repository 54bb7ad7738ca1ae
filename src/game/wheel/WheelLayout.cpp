#include "game/wheel/WheelLayout.h"

#include <cmath>

#include "game/wheel/SpinMotion.h"

namespace game::wheelLayout {
namespace {

// Reducers taken evenly over their range; the chance of one is then the share of them.
constexpr int kOddsSamples = 2000;

// How far a spin turns does not hang on where it starts: worked out once.
const std::array<float, kOddsSamples>& spinLengths() {
    static const std::array<float, kOddsSamples> lengths = [] {
        std::array<float, kOddsSamples> turns{};
        constexpr float kRange = SpinMotion::kMaxReducer - SpinMotion::kMinReducer;
        for (int i = 0; i < kOddsSamples; ++i) {
            SpinMotion motion;
            motion.restart(SpinMotion::kMinReducer +
                           kRange * (static_cast<float>(i) + 0.5f) / kOddsSamples);
            turns.at(static_cast<std::size_t>(i)) = motion.remainingTurn();
        }
        return turns;
    }();
    return lengths;
}

}  // namespace

int segmentUnderNeedle(float rotation) {
    const int steps = static_cast<int>(std::lround(-rotation / kSegmentDegrees));
    return ((steps % kSegments) + kSegments) % kSegments;
}

std::array<float, kSegments> spinOdds(float rotation) {
    std::array<float, kSegments> odds{};
    for (float length : spinLengths()) {
        const float stop = std::fmod(rotation + length, 360.0f);
        odds.at(static_cast<std::size_t>(segmentUnderNeedle(stop))) += 1.0f / kOddsSamples;
    }
    return odds;
}

}  // namespace game::wheelLayout
