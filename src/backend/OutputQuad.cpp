#include "backend/OutputQuad.h"

#include <cmath>
#include <numbers>

namespace backend {
namespace {

// How far a corner of the box may move through the rounding of its turn, in output pixels.
constexpr double kMostCornerDrift = 0.5;
// A pixel of room on each side for the antialiased edges.
constexpr int kEdgeRoom = 1;

// A half turn within this many degrees is one: a placement mirrored in y comes as a half
// turn mirrored in x.
constexpr float kHalfTurnSlack = 1e-3f;

// A half turn is both mirrorings: drawn as them, the box copies upright rather than turned.
bool isHalfTurn(float rotation) {
    return std::abs(std::abs(std::remainder(rotation, 360.0f)) - 180.0f) <= kHalfTurnSlack;
}

// Padding on each side that holds `extent` pixels centred on a side of `side` pixels; the
// same on both sides keeps the centre where it was.
int padding(double extent, int side) {
    return static_cast<int>(std::ceil((extent - side) * 0.5)) + kEdgeRoom;
}

}  // namespace

OutputQuad::OutputQuad(const engine::Placement& place, const Letterbox& letterbox)
    : rotation_(isHalfTurn(place.rotation) ? 0.0f : place.rotation),
      flipX_(place.flipX != isHalfTurn(place.rotation)),
      flipY_(place.flipY != isHalfTurn(place.rotation)),
      cos_(std::cos(rotation_ * std::numbers::pi_v<float> / 180.0f)),
      sin_(std::sin(rotation_ * std::numbers::pi_v<float> / 180.0f)) {
    const engine::Vec2 centre = letterbox.toOutput(place.centre);
    const int w = static_cast<int>(std::lround(place.size.x * letterbox.scale()));
    const int h = static_cast<int>(std::lround(place.size.y * letterbox.scale()));
    box_ = {static_cast<int>(std::lround(centre.x - static_cast<float>(w) * 0.5f)),
            static_cast<int>(std::lround(centre.y - static_cast<float>(h) * 0.5f)), w, h};
}

engine::Vec2 OutputQuad::map(engine::Vec2 unit) const {
    const float w = static_cast<float>(box_.w);
    const float h = static_cast<float>(box_.h);
    const float x = (unit.x - 0.5f) * w * (flipX_ ? -1.0f : 1.0f);
    const float y = (unit.y - 0.5f) * h * (flipY_ ? -1.0f : 1.0f);
    // Clockwise on screen, as y points down.
    return {static_cast<float>(box_.x) + w * 0.5f + x * cos_ - y * sin_,
            static_cast<float>(box_.y) + h * 0.5f + x * sin_ + y * cos_};
}

QuantisedTurn OutputQuad::quantisedTurn() const {
    const double w = box_.w;
    const double h = box_.h;
    const double stepDegrees =
        kMostCornerDrift / (0.5 * std::hypot(w, h)) * 180.0 / std::numbers::pi;
    const double turn = std::remainder(static_cast<double>(rotation_), 360.0);
    const int steps = static_cast<int>(std::lround(turn / stepDegrees));
    const double degrees = steps * stepDegrees;
    const double c = std::abs(std::cos(degrees * std::numbers::pi / 180.0));
    const double s = std::abs(std::sin(degrees * std::numbers::pi / 180.0));
    const int padX = padding(w * c + h * s, box_.w);
    const int padY = padding(w * s + h * c, box_.h);
    return {steps, degrees, {box_.x - padX, box_.y - padY, box_.w + 2 * padX, box_.h + 2 * padY}};
}

}  // namespace backend
