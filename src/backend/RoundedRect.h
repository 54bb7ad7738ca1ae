#pragma once

#include <vector>

#include "backend/FillGeometry.h"

namespace backend {

// Puts into `out` triangles covering a rectangle of `size` pixels with corners rounded by
// `radius` pixels (capped at half the shorter side), in 0..1 of the rectangle like a fill's.
// `out` keeps its storage from one call to the next.
void roundedRectTriangles(engine::Vec2 size, float radius, std::vector<FillVertex>& out);

}  // namespace backend
