#pragma once

#include "engine/core/Space.h"
#include "engine/core/Transform.h"

namespace engine {

// Screens are laid out in design pixels. These place an object's rectangle by its centre,
// x right and y down as on a mock-up, converting to world units.

// `centrePx` relative to the parent's origin.
inline void setPixelRect(Transform& t, Vec2 centrePx, Vec2 sizePx) {
    t.setLocalPosition({space::pixels(centrePx.x), -space::pixels(centrePx.y)});
    t.setSize({space::pixels(sizePx.x), space::pixels(sizePx.y)});
}

// `centreCanvasPx` on the canvas (origin top-left), for objects whose parents sit at the
// canvas centre.
inline void setCanvasRect(Transform& t, Vec2 centreCanvasPx, Vec2 sizePx) {
    setPixelRect(t, centreCanvasPx - Vec2{space::kCanvasWidth * 0.5f, space::kCanvasHeight * 0.5f},
                 sizePx);
}

}  // namespace engine
