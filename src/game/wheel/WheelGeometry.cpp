/*
 * Makes pie-slice outlines, moves them through a transform and tests two convex outlines for
 * overlap. The test projects both outlines onto the normal of every edge of either one; a single
 * gap between the projections proves them apart.
 */
#include "game/wheel/WheelGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::wheelGeometry {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Starts inside out, so the first point projected sets both ends.
struct Span {
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
};

Span project(const Outline& outline, engine::Vec2 axis) {
    Span span;
    for (engine::Vec2 p : outline) {
        const float d = p.x * axis.x + p.y * axis.y;
        span.min = std::min(span.min, d);
        span.max = std::max(span.max, d);
    }
    return span;
}

// True when one of `edges`' normals keeps the two outlines apart.
bool separatedAlongEdgesOf(const Outline& edges, const Outline& a, const Outline& b) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const engine::Vec2 from = edges[i];
        const engine::Vec2 to = edges[(i + 1) % edges.size()];
        // The normal's length and direction don't matter, since both outlines are measured along
        // the same one.
        const engine::Vec2 normal{from.y - to.y, to.x - from.x};
        const Span sa = project(a, normal);
        const Span sb = project(b, normal);
        // Strict comparisons make outlines that merely touch count as overlapping.
        if (sa.max < sb.min || sb.max < sa.min) return true;
    }
    return false;
}

}  // namespace

Outline sector(float fromDegrees, float toDegrees, float radius, int arcPoints) {
    Outline outline{{0, 0}};
    for (int i = 0; i < arcPoints; ++i) {
        // Needs at least 2 arc points, as 1 would divide by zero. From 0 to 90 degrees, 4 points
        // fall at 0, 30, 60 and 90.
        const float t = static_cast<float>(i) / static_cast<float>(arcPoints - 1);
        const float angle = (fromDegrees + (toDegrees - fromDegrees) * t) * kDegreesToRadians;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

bool overlap(const Outline& a, const Outline& b) {
    // Two empty outlines have no edge to separate them and would otherwise count as overlapping.
    if (a.empty() || b.empty()) return false;
    return !separatedAlongEdgesOf(a, a, b) && !separatedAlongEdgesOf(b, a, b);
}

Outline transformed(const Outline& outline, const engine::Affine2& m) {
    Outline out;
    out.reserve(outline.size());
    for (engine::Vec2 p : outline) out.push_back(m.apply(p));
    return out;
}

}  // namespace game::wheelGeometry
