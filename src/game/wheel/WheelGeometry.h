#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace game::wheelGeometry {

// A convex outline, its corners in order (either way round).
using Outline = std::vector<engine::Vec2>;

// The pie slice of a disc of `radius` about the origin between two angles (degrees,
// counter-clockwise from +x, `to` > `from`, less than 180 apart so it stays convex): the
// centre and `arcPoints` points along the arc.
Outline sector(float fromDegrees, float toDegrees, float radius, int arcPoints = 8);

// Whether two convex outlines share any point: no axis among their edge normals separates them.
bool overlap(const Outline& a, const Outline& b);

// The outline with every corner taken through `m`.
Outline transformed(const Outline& outline, const engine::Affine2& m);

}  // namespace game::wheelGeometry
