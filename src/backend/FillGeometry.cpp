#include "backend/FillGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>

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

// Positions only; fillTriangles maps them into the picture's uv span afterwards.
void addPoint(std::vector<FillVertex>& out, Vec2 p) {
    out.push_back({p, p});
}

void rectangle(Vec2 min, Vec2 max, std::vector<FillVertex>& out) {
    for (const Vec2 p : {min, Vec2{max.x, min.y}, max, min, max, Vec2{min.x, max.y}})
        addPoint(out, p);
}

void radialFan(FillOrigin origin, bool clockwise, float amount, std::vector<FillVertex>& out) {
    // Boundary points in sweep order; measured as turns swept so far from the start edge:
    // the start, the corners passed, the end.
    std::array<float, std::size(kCornerTurns) + 2> swept{0.0f};
    std::size_t count = 1;
    const float start = startTurns(origin);
    for (float corner : kCornerTurns) {
        float fromStart = clockwise ? corner - start : start - corner;
        fromStart -= std::floor(fromStart);
        if (fromStart <= 0.0f || fromStart >= amount) continue;
        // Into place at once: four corners at most.
        std::size_t at = count++;
        for (; swept[at - 1] > fromStart; --at) swept[at] = swept[at - 1];
        swept[at] = fromStart;
    }
    swept[count++] = amount;

    const Vec2 centre{0.5f, 0.5f};
    const float sign = clockwise ? 1.0f : -1.0f;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        addPoint(out, centre);
        addPoint(out, squareEdgePoint(start + sign * swept[i]));
        addPoint(out, squareEdgePoint(start + sign * swept[i + 1]));
    }
}

void revealedTriangles(const engine::SpriteDraw& s, std::vector<FillVertex>& out) {
    const float t = std::clamp(s.fillAmount, 0.0f, 1.0f);
    if (s.fill == engine::FillMethod::None) return rectangle({0, 0}, {1, 1}, out);
    if (t <= 0.0f) return;
    switch (s.fill) {
        case engine::FillMethod::Horizontal:
            return s.fillOrigin == FillOrigin::Right ? rectangle({1 - t, 0}, {1, 1}, out)
                                                     : rectangle({0, 0}, {t, 1}, out);
        case engine::FillMethod::Vertical:
            return s.fillOrigin == FillOrigin::Top ? rectangle({0, 0}, {1, t}, out)
                                                   : rectangle({0, 1 - t}, {1, 1}, out);
        case engine::FillMethod::Radial360:
            return radialFan(s.fillOrigin, s.fillClockwise, t, out);
        case engine::FillMethod::None:
            break;
    }
}

}  // namespace

void fillTriangles(const engine::SpriteDraw& sprite, std::vector<FillVertex>& out) {
    out.clear();
    revealedTriangles(sprite, out);
    const Vec2 span = sprite.uvMax - sprite.uvMin;
    for (FillVertex& v : out) {
        v.uv = {sprite.uvMin.x + v.position.x * span.x, sprite.uvMin.y + v.position.y * span.y};
    }
}

}  // namespace backend
