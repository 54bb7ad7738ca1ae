#include "backend/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

using engine::FillOrigin;
using engine::Vec2;

constexpr float kPi = 3.14159265358979f;

// Unit-square corners reached by a clockwise sweep from 12 o'clock, by angle in turns.
constexpr float kCornerTurns[] = {0.125f, 0.375f, 0.625f, 0.875f};

// Clockwise turns from 12 o'clock of the edge a radial sweep starts at.
float startTurns(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Top:
            return 0.0f;
        case FillOrigin::Right:
            return 0.25f;
        case FillOrigin::Bottom:
            return 0.5f;
        case FillOrigin::Left:
            return 0.75f;
    }
    return 0.0f;
}

// Where a ray from the centre at `turns` clockwise from 12 o'clock leaves the unit square.
Vec2 squareEdgePoint(float turns) {
    const float angle = turns * 2.0f * kPi;
    const Vec2 direction{std::sin(angle), -std::cos(angle)};
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vec2{0.5f, 0.5f} + direction * reach;
}

std::vector<Vec2> rectangle(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, min, max, {min.x, max.y}};
}

std::vector<Vec2> radialFan(FillOrigin origin, bool clockwise, float amount) {
    // Boundary points in sweep order; measured as turns swept so far from the start edge.
    std::vector<float> swept{0.0f};
    const float start = startTurns(origin);
    for (float corner : kCornerTurns) {
        float fromStart = clockwise ? corner - start : start - corner;
        fromStart -= std::floor(fromStart);
        if (fromStart > 0.0f && fromStart < amount) swept.push_back(fromStart);
    }
    std::sort(swept.begin(), swept.end());
    swept.push_back(amount);

    const Vec2 centre{0.5f, 0.5f};
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < swept.size(); ++i) {
        const float sign = clockwise ? 1.0f : -1.0f;
        points.push_back(centre);
        points.push_back(squareEdgePoint(start + sign * swept[i]));
        points.push_back(squareEdgePoint(start + sign * swept[i + 1]));
    }
    return points;
}

std::vector<Vec2> revealedTriangles(const engine::SpriteDraw& s) {
    const float t = std::clamp(s.fillAmount, 0.0f, 1.0f);
    if (s.fill == engine::FillMethod::None) return rectangle({0, 0}, {1, 1});
    if (t <= 0.0f) return {};
    switch (s.fill) {
        case engine::FillMethod::Horizontal:
            return s.fillOrigin == FillOrigin::Right ? rectangle({1 - t, 0}, {1, 1})
                                                     : rectangle({0, 0}, {t, 1});
        case engine::FillMethod::Vertical:
            return s.fillOrigin == FillOrigin::Top ? rectangle({0, 0}, {1, t})
                                                   : rectangle({0, 1 - t}, {1, 1});
        case engine::FillMethod::Radial360:
            return radialFan(s.fillOrigin, s.fillClockwise, t);
        case engine::FillMethod::None:
            break;
    }
    return {};
}

}  // namespace

std::vector<FillVertex> fillTriangles(const engine::SpriteDraw& sprite) {
    std::vector<FillVertex> vertices;
    for (const Vec2 p : revealedTriangles(sprite)) {
        const Vec2 span = sprite.uvMax - sprite.uvMin;
        vertices.push_back({p, {sprite.uvMin.x + p.x * span.x, sprite.uvMin.y + p.y * span.y}});
    }
    return vertices;
}

}  // namespace backend
