#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

// Where things stand on the world map, shared with its art: four worlds side by side, each
// 3840 x 1080 design pixels, with one road running through all of them. Points are in a
// world's own pixels (origin top-left, y down) unless they say otherwise.
namespace game::mapRoad {

inline constexpr float kWorldWidth = 3840.0f;
inline constexpr float kWorldHeight = 1080.0f;

// The road at parameter t (-1 to 31 spans a world); level i stands at t = i - 1.
inline engine::Vec2 roadPoint(float t) {
    return {120.0f + 120.0f * t,
            640.0f - 170.0f * static_cast<float>(std::sin(2.0 * std::numbers::pi * t / 8.0))};
}

inline engine::Vec2 levelPoint(int level) {
    return roadPoint(static_cast<float>(level - 1));
}

// Where the road leaves the world, kept clear for the next-world signpost.
inline constexpr engine::Vec2 kSignpost{3760.0f, 600.0f};
// The world's title ribbon, under the top bar where the road runs low.
inline constexpr engine::Vec2 kRibbon{960.0f, 215.0f};

// A point of world `world` (1-4) relative to the strip's left edge at mid-height, x right
// and y down: how the strip's children are placed.
inline engine::Vec2 onStrip(int world, engine::Vec2 point) {
    return {static_cast<float>(world - 1) * kWorldWidth + point.x, point.y - kWorldHeight * 0.5f};
}

}  // namespace game::mapRoad
