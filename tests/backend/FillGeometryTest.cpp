/*
 * Checks the triangle lists for partly filled images and rounded rectangles by measuring them
 * rather than comparing vertices. Positions lie in a unit square with y pointing down, so an area
 * of 1 is the whole image. The helpers sum triangle areas and test whether a point is covered,
 * which lets the tests accept different ways of cutting up the same shape. Radial and straight
 * fills run from tables of cases; the single tests cover the end of the sweep, texture coordinates
 * and corner rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/FillGeometry.h"
#include "backend/RoundedRect.h"

using backend::FillVertex;
using engine::FillMethod;
using engine::FillOrigin;
using engine::Vec2;

namespace {

// Starts from a list holding one vertex at (9, 9), outside the unit square. Were it kept, it would
// shift the grouping into threes and spoil the areas and bounds measured from the result.
std::vector<FillVertex> trianglesOf(const engine::SpriteDraw& sprite) {
    std::vector<FillVertex> triangles{{{9, 9}, {9, 9}}};  // what was there is replaced
    backend::fillTriangles(sprite, triangles);
    return triangles;
}

// `size` and `radius` are in pixels, while the triangles come back in the unit square.
std::vector<FillVertex> roundedRectOf(Vec2 size, float radius) {
    std::vector<FillVertex> triangles{{{9, 9}, {9, 9}}};
    backend::roundedRectTriangles(size, radius, triangles);
    return triangles;
}

// Twice the signed area of triangle abc; the sign tells which side of the line from a to b the
// point c lies on.
float cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Takes each triangle's area without its sign, so winding does not matter. Overlapping triangles
// count twice, which makes an overlap show up as too large a sum.
float area(const std::vector<FillVertex>& t) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        sum += std::abs(cross(t[i].position, t[i + 1].position, t[i + 2].position)) * 0.5f;
    return sum;
}

// A point is inside a triangle when it lies on the same side of all three edges. Both signs are
// accepted because either winding may occur, and a point on an edge counts as covered, so points
// expected to be hidden must stay off the edges.
bool covers(const std::vector<FillVertex>& t, Vec2 p) {
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const float a = cross(t[i].position, t[i + 1].position, p);
        const float b = cross(t[i + 1].position, t[i + 2].position, p);
        const float c = cross(t[i + 2].position, t[i].position, p);
        if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) return true;
    }
    return false;
}

// Leaves the texture range at its defaults; the radial test relies on that when it expects uv to
// equal position.
engine::SpriteDraw fill(FillMethod method, FillOrigin origin, float amount, bool clockwise = true) {
    engine::SpriteDraw s;
    s.fill = method;
    s.fillOrigin = origin;
    s.fillAmount = amount;
    s.fillClockwise = clockwise;
    return s;
}

// The centres of the four quarters of the image.
constexpr Vec2 kTopLeft{0.25f, 0.25f};
constexpr Vec2 kTopRight{0.75f, 0.25f};
constexpr Vec2 kBottomRight{0.75f, 0.75f};
constexpr Vec2 kBottomLeft{0.25f, 0.75f};

// The names also end up in test names, so they must stay plain letters.
const char* nameOf(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Left:
            return "Left";
        case FillOrigin::Right:
            return "Right";
        case FillOrigin::Bottom:
            return "Bottom";
        case FillOrigin::Top:
            return "Top";
    }
    return "?";
}

// One radial fill and what it should show: `area` is a share of the whole image, and the two point
// lists say which part of it that share is, since the area alone would not tell one quarter from
// another.
struct RadialCase {
    FillOrigin origin;
    bool clockwise;
    float amount;
    float area;
    std::vector<Vec2> shown;
    std::vector<Vec2> hidden;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RadialCase.
void PrintTo(const RadialCase& c, std::ostream* out) {
    *out << "fill " << c.amount << " " << (c.clockwise ? "clockwise" : "anticlockwise")
         << " from the " << nameOf(c.origin);
}

// "TopClockwise12_5Percent".
std::string caseName(const testing::TestParamInfo<RadialCase>& tested) {
    const RadialCase& c = tested.param;
    std::ostringstream name;
    // Origin, direction and amount together must differ between rows, as googletest refuses
    // duplicate test names.
    name << nameOf(c.origin) << (c.clockwise ? "Clockwise" : "Anticlockwise") << c.amount * 100
         << "Percent";
    // An amount of 0.125 prints as 12.5, and a dot is not allowed in a test name.
    std::string text = name.str();
    std::replace(text.begin(), text.end(), '.', '_');
    return text;
}

class RadialFill : public testing::TestWithParam<RadialCase> {};

TEST_P(RadialFill, RevealsTheSweptPartOfTheSquare) {
    const RadialCase& c = GetParam();
    const auto triangles =
        trianglesOf(fill(FillMethod::Radial360, c.origin, c.amount, c.clockwise));
    EXPECT_NEAR(area(triangles), c.area, 1e-4f);
    for (const Vec2 p : c.shown) EXPECT_TRUE(covers(triangles, p)) << p.x << "," << p.y;
    for (const Vec2 p : c.hidden) EXPECT_FALSE(covers(triangles, p)) << p.x << "," << p.y;
    // At each corner the uv must equal the position, so a partial fill cuts the picture off
    // instead of shrinking it into the filled part.
    for (const FillVertex& v : triangles) {
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x) << "the picture is revealed, not squeezed";
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y);
    }
}

// The sweep starts at the middle of the origin's edge and turns about the centre. A clockwise
// quarter from Top is therefore the top-right quarter, while from Right it is the bottom-right
// one, the same as an anticlockwise quarter from Bottom.
INSTANTIATE_TEST_SUITE_P(
    Amounts, RadialFill,
    testing::Values(
        RadialCase{FillOrigin::Top, true, 0.0f, 0.0f, {}, {kTopRight, kTopLeft}},
        // An eighth from 12 o'clock is the triangle up to the top-right corner.
        RadialCase{FillOrigin::Top, true, 0.125f, 0.125f, {{0.6f, 0.1f}}, {{0.9f, 0.4f}, kTopLeft}},
        RadialCase{FillOrigin::Top,
                   true,
                   0.25f,
                   0.25f,
                   {kTopRight, {0.99f, 0.01f}},
                   {kTopLeft, kBottomRight, kBottomLeft}},
        RadialCase{
            FillOrigin::Top, true, 0.5f, 0.5f, {kTopRight, kBottomRight}, {kTopLeft, kBottomLeft}},
        RadialCase{FillOrigin::Top,
                   true,
                   0.75f,
                   0.75f,
                   {kTopRight, kBottomRight, kBottomLeft},
                   {kTopLeft}},
        RadialCase{FillOrigin::Top,
                   true,
                   1.0f,
                   1.0f,
                   {kTopLeft, kTopRight, kBottomRight, kBottomLeft},
                   {}},
        RadialCase{FillOrigin::Top,
                   false,
                   0.25f,
                   0.25f,
                   {kTopLeft},
                   {kTopRight, kBottomRight, kBottomLeft}},
        RadialCase{FillOrigin::Right,
                   true,
                   0.25f,
                   0.25f,
                   {kBottomRight},
                   {kTopRight, kTopLeft, kBottomLeft}},
        RadialCase{FillOrigin::Bottom,
                   false,
                   0.25f,
                   0.25f,
                   {kBottomRight},
                   {kTopRight, kTopLeft, kBottomLeft}},
        RadialCase{FillOrigin::Left,
                   true,
                   0.25f,
                   0.25f,
                   {kTopLeft},
                   {kTopRight, kBottomRight, kBottomLeft}},
        RadialCase{FillOrigin::Top, true, 1.5f, 1.0f, {kTopLeft, kBottomLeft}, {}}),  // clamped
    caseName);

TEST(RadialFill, SweepEndsOnTheRayAtTheFilledAngle) {
    // A third of a turn clockwise from 12 o'clock ends at 4 o'clock, on the right edge.
    const auto triangles = trianglesOf(fill(FillMethod::Radial360, FillOrigin::Top, 1.0f / 3.0f));
    // Relies on the point where the sweep ends being the last vertex in the list. The ray runs 30
    // degrees below the horizontal and meets the right edge at y = 0.5 + 0.5 * tan 30, about
    // 0.789.
    const Vec2 end = triangles.back().position;
    EXPECT_FLOAT_EQ(end.x, 1.0f);
    EXPECT_NEAR(std::atan2(end.y - 0.5f, end.x - 0.5f), std::atan2(0.5f, std::sqrt(3.0f) / 2.0f),
                1e-4f);
    // At x = 0.95 the ray is at y of about 0.76, so these two points lie on either side of it.
    EXPECT_TRUE(covers(triangles, {0.95f, 0.7f}));
    EXPECT_FALSE(covers(triangles, {0.95f, 0.85f}));
}

// `min` and `max` are the corners of the band expected when a quarter of the image is filled.
struct StraightCase {
    FillMethod method;
    FillOrigin origin;
    Vec2 min;
    Vec2 max;
};

// The origin tells the band's direction too.
void PrintTo(const StraightCase& c, std::ostream* out) {
    *out << "a band from the " << nameOf(c.origin);
}

class StraightFill : public testing::TestWithParam<StraightCase> {};

TEST_P(StraightFill, RevealsABandFromTheOrigin) {
    const StraightCase& c = GetParam();
    const auto triangles = trianglesOf(fill(c.method, c.origin, 0.25f));
    // The bounds start inside out so that the first vertex sets them; an empty list leaves them
    // that way and fails the checks.
    Vec2 lo{1, 1};
    Vec2 hi{0, 0};
    for (const FillVertex& v : triangles) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    EXPECT_EQ(lo, c.min);
    EXPECT_EQ(hi, c.max);
    // The bounds alone would accept a band with a hole in it; the area shows that it is filled.
    EXPECT_NEAR(area(triangles), 0.25f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Origins, StraightFill,
    testing::Values(StraightCase{FillMethod::Horizontal, FillOrigin::Left, {0, 0}, {0.25f, 1}},
                    StraightCase{FillMethod::Horizontal, FillOrigin::Right, {0.75f, 0}, {1, 1}},
                    StraightCase{FillMethod::Vertical, FillOrigin::Bottom, {0, 0.75f}, {1, 1}},
                    StraightCase{FillMethod::Vertical, FillOrigin::Top, {0, 0}, {1, 0.25f}}),
    [](const testing::TestParamInfo<StraightCase>& tested) {
        // The origin is enough for a unique name only while each origin has one row.
        return std::string(nameOf(tested.param.origin));
    });

// The image shows the top-right quarter of its texture, and half of that is filled: at x = 0.5 the
// u coordinate is 0.5 + 0.25 = 0.75, the furthest it may go.
TEST(FillGeometry, UvsSpanThePartOfThePictureShown) {
    engine::SpriteDraw s = fill(FillMethod::Horizontal, FillOrigin::Left, 0.5f);
    s.uvMin = {0.5f, 0.0f};
    s.uvMax = {1.0f, 0.5f};
    for (const FillVertex& v : trianglesOf(s)) {
        EXPECT_FLOAT_EQ(v.uv.x, 0.5f + v.position.x * 0.5f);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y * 0.5f);
        EXPECT_LE(v.uv.x, 0.75f);
    }
    const auto whole = trianglesOf(fill(FillMethod::None, FillOrigin::Top, 0.0f));
    EXPECT_FLOAT_EQ(area(whole), 1.0f) << "no fill method shows everything, whatever the amount";
}

TEST(RoundedRect, CornersCutTheQuarterCirclesAndStayInside) {
    const Vec2 size{200, 100};
    for (const float radius : {0.0f, 20.0f, 50.0f, 500.0f}) {
        // A radius is limited to half the shorter side, here 50, so 500 must give the same shape
        // as 50.
        const float r = std::min(radius, 50.0f);
        const auto triangles = roundedRectOf(size, radius);
        // In pixels: the rectangle less four corners of (1 - pi/4) r^2 (a polygon is a bit under).
        const float expected = size.x * size.y - (4.0f - 3.14159265f) * r * r;
        // Multiplying by the size turns the unit-square area into pixels. For r = 50 about 17,854
        // of 20,000 are expected, and the one percent allows for arcs made of straight pieces.
        EXPECT_NEAR(area(triangles) * size.x * size.y, expected, expected * 0.01f) << radius;
        for (const FillVertex& v : triangles) {
            EXPECT_GE(v.position.x, -1e-6f);
            EXPECT_LE(v.position.x, 1.0f + 1e-6f);
            EXPECT_GE(v.position.y, -1e-6f);
            EXPECT_LE(v.position.y, 1.0f + 1e-6f);
        }
        // The point is pixel (2, 2). With r = 20 it lies about 25 pixels from the arc's centre at
        // (20, 20), so it is cut off; only the square corner covers it.
        EXPECT_EQ(covers(triangles, {0.01f, 0.02f}), r < 1.0f)
            << "the very corner is cut when rounded";
    }
}

}  // namespace
