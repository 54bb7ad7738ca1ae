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

// The triangles (three vertices each) of the part of the image that a sprite's fill
// reveals: all of it for FillMethod::None, nothing at amount 0. The picture's uv span is
// the sprite's uvMin..uvMax.
std::vector<FillVertex> fillTriangles(const engine::SpriteDraw& sprite);

}  // namespace backend
