#pragma once

#include "engine/core/Math.h"

namespace engine {

// The game is laid out on a 1920x1080 design canvas, letter-boxed into the window.
// Scene coordinates are world units: origin at the canvas centre, y up, one unit is 108
// canvas pixels, so the canvas spans about ±8.89 by ±5 units.
namespace space {

inline constexpr float kCanvasWidth = 1920.0f;
inline constexpr float kCanvasHeight = 1080.0f;
inline constexpr float kPixelsPerUnit = 108.0f;

// Canvas pixels (origin top-left, y down) to world units.
constexpr Vec2 canvasToWorld(Vec2 px) {
    return {(px.x - kCanvasWidth * 0.5f) / kPixelsPerUnit,
            (kCanvasHeight * 0.5f - px.y) / kPixelsPerUnit};
}

constexpr Vec2 worldToCanvas(Vec2 w) {
    return {w.x * kPixelsPerUnit + kCanvasWidth * 0.5f,
            kCanvasHeight * 0.5f - w.y * kPixelsPerUnit};
}

// A length in canvas pixels expressed in world units.
constexpr float pixels(float px) {
    return px / kPixelsPerUnit;
}

}  // namespace space
}  // namespace engine
