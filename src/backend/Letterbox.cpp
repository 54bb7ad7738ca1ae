/*
 * Maps between the design canvas, output pixels and window points. The constructor turns the
 * viewport into an area of output pixels and derives one scale and one origin from it, which the
 * conversions in both directions then share. Window points become output pixels first and canvas
 * coordinates second.
 */
#include "backend/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Space.h"

namespace backend {

using engine::space::kCanvasHeight;
using engine::space::kCanvasWidth;

Letterbox::Letterbox(int outputWidth, int outputHeight, const engine::Viewport& viewport)
    : outputWidth_(std::max(outputWidth, 1)), outputHeight_(std::max(outputHeight, 1)) {
    const float w = static_cast<float>(outputWidth_);
    const float h = static_cast<float>(outputHeight_);
    // The viewport counts from the bottom; output pixels from the top.
    const engine::Vec2 areaMin{viewport.x * w, (1.0f - viewport.y - viewport.height) * h};
    const engine::Vec2 area{viewport.width * w, viewport.height * h};
    shown_ = {static_cast<int>(std::lround(areaMin.x)), static_cast<int>(std::lround(areaMin.y)),
              static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y))};
    // The smaller ratio lets the whole canvas fit. In a 1280x1024 output with a full viewport,
    // 1280/1920 is below 1024/1080, so the scale is 2/3, the canvas is 720 pixels high and its
    // origin y is (1024 - 720) / 2 = 152.
    scale_ = std::min(area.x / kCanvasWidth, area.y / kCanvasHeight);
    origin_ = {std::round(areaMin.x + (area.x - kCanvasWidth * scale_) * 0.5f),
               std::round(areaMin.y + (area.y - kCanvasHeight * scale_) * 0.5f)};
}

PixelRect Letterbox::canvasRect() const {
    return toOutputRect({0, 0}, {kCanvasWidth, kCanvasHeight});
}

engine::Vec2 Letterbox::windowToCanvas(engine::Vec2 window, engine::Vec2 windowSize) const {
    // 3840 pixels over 1920 points give 2 pixels per point. The floor of 1 keeps a window of zero
    // size from dividing by zero.
    const engine::Vec2 pixelsPerPoint{
        static_cast<float>(outputWidth_) / std::max(windowSize.x, 1.0f),
        static_cast<float>(outputHeight_) / std::max(windowSize.y, 1.0f)};
    return toCanvas({window.x * pixelsPerPoint.x, window.y * pixelsPerPoint.y});
}

PixelRect Letterbox::toOutputRect(engine::Vec2 canvasMin, engine::Vec2 canvasMax) const {
    const engine::Vec2 lo = toOutput(canvasMin);
    const engine::Vec2 hi = toOutput(canvasMax);
    // Rounded edges, so rectangles that share an edge on the canvas share it on screen.
    const int x0 = static_cast<int>(std::lround(lo.x));
    const int y0 = static_cast<int>(std::lround(lo.y));
    const int x1 = static_cast<int>(std::lround(hi.x));
    const int y1 = static_cast<int>(std::lround(hi.y));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that lie apart would get a negative width or height; zero makes empty() true for
    // them.
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace backend
