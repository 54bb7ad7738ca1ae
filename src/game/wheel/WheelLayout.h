#pragma once

#include <array>

#include "game/wheel/WheelPrizes.h"

// Where the fortune wheel's segments lie: seven equal slices, the first centred under the
// needle at the top when the wheel is unturned, the others following counter-clockwise.
namespace game::wheelLayout {

inline constexpr int kSegments = static_cast<int>(kWheelPrizes.size());
inline constexpr float kSegmentDegrees = 360.0f / kSegments;
// The needle points down from the top of the wheel.
inline constexpr float kNeedleDegrees = 90.0f;

// The centre of segment `index` (0 for "1"), in degrees on the unturned wheel.
constexpr float segmentCentre(int index) {
    return kNeedleDegrees + static_cast<float>(index) * kSegmentDegrees;
}

// The segment index under the needle's centre line when the wheel is turned by `rotation`
// degrees counter-clockwise.
int segmentUnderNeedle(float rotation);

// For a spin started now from `rotation`: each segment's chance to stop under the needle,
// over the reducers a spin may draw, every spin stepped as the wheel steps it.
std::array<float, kSegments> spinOdds(float rotation);

}  // namespace game::wheelLayout
