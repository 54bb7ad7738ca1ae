/*
 * Converts the engine's float colours to SDL's bytes, one channel at a time.
 */
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace backend {

// 0..1 to 0..255, clamped.
inline std::uint8_t unitToByte(float unit) {
    // Rounds rather than truncates: 0.5 becomes 127.5, then 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Color toSdlColor(const engine::Color& c) {
    return {unitToByte(c.r), unitToByte(c.g), unitToByte(c.b), unitToByte(c.a)};
}

}  // namespace backend
