#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace backend {

// A corner of a triangle of an image: `position` in 0..1 of the image's rectangle
// (top-left origin, y down) and `uv` the point of the picture shown there.
struct FillVertex {
    engine::Vec2 position;
    engine::Vec2 uv;
};

// Puts into `out` the triangles (three vertices each) of the part of the image that a
// sprite's fill reveals: all of it for FillMethod::None, nothing at amount 0. The picture's
// uv span is the sprite's uvMin..uvMax. `out` keeps its storage, so that fills drawn every
// frame allocate nothing.
void fillTriangles(const engine::SpriteDraw& sprite, std::vector<FillVertex>& out);

}  // namespace backend
