#pragma once

#include "engine/core/Math.h"

namespace engine {

// The game is laid out on a 1920x1080 design canvas fitted whole into the window: the canvas is
// the safe area every control stays in, and a window of another shape shows more around it
// (wider ones at the sides, taller ones above and below). Scene coordinates are world units: origin
// at the canvas centre, y up, one unit is 108 canvas pixels, so the canvas spans about ±8.89 by ±5
// units.
namespace space {

inline constexpr float kCanvasWidth = 1920.0f;
inline constexpr float kCanvasHeight = 1080.0f;
inline constexpr float kPixelsPerUnit = 108.0f;

// What a scene's backdrop covers, centred on the canvas: 21:9 at the design height and 4:3 at
// the design width, with a little to spare for the canvas's rounding to whole pixels. Windows
// beyond that show bars.
inline constexpr Vec2 kCoverSize{2560.0f, 1480.0f};

// The canvas pixels a window of `output` pixels shows: the design height on screens wider than
// 16:9, the design width on taller ones.
constexpr Vec2 shownCanvasSize(Vec2 output) {
    if (output.x <= 0.0f || output.y <= 0.0f) return {kCanvasWidth, kCanvasHeight};
    if (output.x * kCanvasHeight >= output.y * kCanvasWidth)
        return {kCanvasHeight * output.x / output.y, kCanvasHeight};
    return {kCanvasWidth, kCanvasWidth * output.y / output.x};
}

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
