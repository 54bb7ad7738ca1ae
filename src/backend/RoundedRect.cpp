#include "backend/RoundedRect.h"

#include <algorithm>
#include <cmath>

namespace backend {

void roundedRectTriangles(engine::Vec2 size, float radius, std::vector<FillVertex>& out) {
    out.clear();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const float r = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    // Enough segments that a corner looks round at its size on screen.
    const int segments = std::clamp(static_cast<int>(std::ceil(r / 3.0f)), 1, 16);
    constexpr float kHalfPi = 1.57079632679f;
    // Corner centres clockwise from top-right, each sweeping a quarter turn.
    const engine::Vec2 centres[] = {
        {size.x - r, r}, {size.x - r, size.y - r}, {r, size.y - r}, {r, r}};
    const int points = 4 * (segments + 1);
    // The outline's point `index`, in 0..1 of the rectangle.
    const auto outline = [&](int index) {
        const int corner = index / (segments + 1);
        const int i = index % (segments + 1);
        const float angle =
            (static_cast<float>(corner) - 1.0f + static_cast<float>(i) / segments) * kHalfPi;
        const engine::Vec2 p = centres[corner] + engine::Vec2{std::cos(angle), std::sin(angle)} * r;
        return engine::Vec2{p.x / size.x, p.y / size.y};
    };
    const engine::Vec2 middle{0.5f, 0.5f};
    for (int i = 0; i < points; ++i) {
        const engine::Vec2 a = outline(i);
        const engine::Vec2 b = outline((i + 1) % points);
        out.insert(out.end(), {{middle, middle}, {a, a}, {b, b}});
    }
}

}  // namespace backend
