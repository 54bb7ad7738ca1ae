#include "backend/RoundedRect.h"

#include <algorithm>
#include <cmath>

namespace backend {

std::vector<FillVertex> roundedRectTriangles(engine::Vec2 size, float radius) {
    if (size.x <= 0.0f || size.y <= 0.0f) return {};
    const float r = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    // Enough segments that a corner looks round at its size on screen.
    const int segments = std::clamp(static_cast<int>(std::ceil(r / 3.0f)), 1, 16);
    constexpr float kHalfPi = 1.57079632679f;
    // Corner centres clockwise from top-right, each sweeping a quarter turn.
    const engine::Vec2 centres[] = {
        {size.x - r, r}, {size.x - r, size.y - r}, {r, size.y - r}, {r, r}};
    std::vector<engine::Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            const float angle =
                (static_cast<float>(corner) - 1.0f + static_cast<float>(i) / segments) * kHalfPi;
            outline.push_back(centres[corner] + engine::Vec2{std::cos(angle), std::sin(angle)} * r);
        }
    }
    const engine::Vec2 middle{0.5f, 0.5f};
    std::vector<FillVertex> triangles;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec2 a = outline[i];
        const engine::Vec2 b = outline[(i + 1) % outline.size()];
        const engine::Vec2 ua{a.x / size.x, a.y / size.y};
        const engine::Vec2 ub{b.x / size.x, b.y / size.y};
        triangles.insert(triangles.end(), {{middle, middle}, {ua, ua}, {ub, ub}});
    }
    return triangles;
}

}  // namespace backend
