#pragma once

#include <vector>

#include "backend/FillGeometry.h"

namespace backend {

// Triangles covering a rectangle of `size` pixels with corners rounded by `radius` pixels
// (capped at half the shorter side), in 0..1 of the rectangle like a fill's.
std::vector<FillVertex> roundedRectTriangles(engine::Vec2 size, float radius);

}  // namespace backend
