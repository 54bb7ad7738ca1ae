/*
 * Small value types for positions, colours and 2D placement, passed by value and holding no shared
 * state. Defaults are neutral: a zero vector, opaque white and the identity matrix. Matrices act
 * on the point to their right, so a chain of parents is built by multiplying each parent on the
 * left. Placement goes in through trs() and is read back, with some loss, through scale() and
 * rotationDegrees().
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // `t` outside 0..1 carries on past the ends, as an overshooting ease needs: from 0 to 10 with
    // t = 1.2 gives 12.
    static constexpr Vec2 lerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

inline float distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

// Moves `from` towards `to` by at most `maxStep`, landing exactly on `to`.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    const Vec2 delta = to - from;
    const float dist = delta.length();
    // The zero test matters when `maxStep` is negative, where the first test fails and the
    // division below would be by zero. From (0, 0) to (3, 4) with a step of 2, the distance is 5
    // and the result (1.2, 1.6).
    if (dist <= maxStep || dist == 0.0f) return to;
    return from + delta * (maxStep / dist);
}

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    // 0xRRGGBB or 0xRRGGBBAA when `withAlpha`.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
        // 0xFF8000 gives r = 1, g = 128/255 and b = 0. Bits above the low 24 are masked off;
        // opacity comes from `alpha` alone.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // White with no opacity, not black: blending from here to white changes only the alpha.
    static constexpr Color clear() { return {1, 1, 1, 0}; }

    static constexpr Color lerpUnclamped(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                p.a + (q.a - p.a) * t};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// A 2D affine transform: [a c tx; b d ty].
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 trs(Vec2 t, float rotationDegrees, Vec2 s) {
        const float rad = rotationDegrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(rad);
        const float sn = std::sin(rad);
        // Scales first, then rotates, then moves. With scale (2, 1) and 90 degrees, the point (1,
        // 0) lands at (0, 2) plus `t`.
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // Applies `o` first, then this matrix; swapping the operands changes the result.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool invertible() const { return a * d - b * c != 0.0f; }
    // Identity for a matrix that is not invertible: check invertible() first where it matters.
    Affine2 inverse() const {
        const float det = a * d - b * c;
        if (det == 0.0f) return {};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    // Column lengths, so signs are lost: a scale of (-1, 1) reads back as (1, 1), with a rotation
    // of half a turn.
    Vec2 scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    float rotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
};

}  // namespace engine
