#pragma once

#include "backend/Letterbox.h"
#include "engine/render/DrawList.h"

namespace backend {

// A turn rounded to a whole number of fine steps, and the box of whole pixels that holds the
// box turned by it, centred on the same point.
struct QuantisedTurn {
    int steps = 0;
    double degrees = 0;
    PixelRect box;
};

// A placed rectangle in output pixels: an upright box of whole pixels (what an image is
// rasterised to and copied into) turned about its centre and mirrored as asked.
class OutputQuad {
public:
    OutputQuad(const engine::Placement& place, const Letterbox& letterbox);

    // The upright box before turning; its size is the placement's size at output scale.
    const PixelRect& box() const { return box_; }
    float rotation() const { return rotation_; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    bool upright() const { return rotation_ == 0.0f && !flipX_ && !flipY_; }

    // A point given in 0..1 of the rectangle (top-left origin) to output pixels, mirrored
    // and turned like the whole.
    engine::Vec2 map(engine::Vec2 unit) const;
    // The rotation rounded to a step that moves the box's corners by at most half a pixel,
    // so that pictures turned almost alike share one raster.
    QuantisedTurn quantisedTurn() const;

private:
    PixelRect box_;
    float rotation_;
    bool flipX_;
    bool flipY_;
    float cos_;
    float sin_;
};

}  // namespace backend
