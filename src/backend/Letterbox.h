#pragma once

#include "engine/core/Math.h"
#include "engine/render/Viewport.h"

namespace backend {

// A rectangle of whole output pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// The 1920x1080 design canvas fitted whole into an output of W x H pixels (or into the part of
// it a viewport names), keeping its proportions and centred. The rest of that area shows what
// the scene draws around the canvas (engine/core/Space.h).
class Letterbox {
public:
    Letterbox(int outputWidth, int outputHeight, const engine::Viewport& viewport = {});

    // Output pixels per canvas pixel.
    float scale() const { return scale_; }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    // The output pixels the canvas covers: the safe area.
    PixelRect canvasRect() const;
    // The output pixels the viewport names: what is shown, canvas and surround.
    const PixelRect& shownRect() const { return shown_; }

    engine::Vec2 toOutput(engine::Vec2 canvas) const { return origin_ + canvas * scale_; }
    engine::Vec2 toCanvas(engine::Vec2 output) const { return (output - origin_) / scale_; }
    // A point in window coordinates (screen points; a high-DPI output has more pixels than
    // points) to the canvas.
    engine::Vec2 windowToCanvas(engine::Vec2 window, engine::Vec2 windowSize) const;
    // An axis-aligned canvas rectangle to the output pixels it touches.
    PixelRect toOutputRect(engine::Vec2 canvasMin, engine::Vec2 canvasMax) const;

private:
    int outputWidth_;
    int outputHeight_;
    PixelRect shown_;
    float scale_ = 1.0f;
    // Where the canvas's top-left corner lands: whole pixels, so images stay on the grid.
    engine::Vec2 origin_;
};

// The overlap of two rectangles (empty when they do not meet).
PixelRect intersect(const PixelRect& a, const PixelRect& b);

}  // namespace backend
