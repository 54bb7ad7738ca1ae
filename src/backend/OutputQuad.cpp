#include "backend/OutputQuad.h"

#include <cmath>

namespace backend {

OutputQuad::OutputQuad(const engine::Placement& place, const Letterbox& letterbox)
    : rotation_(place.rotation),
      flipX_(place.flipX),
      flipY_(place.flipY),
      cos_(std::cos(place.rotation * 3.14159265358979f / 180.0f)),
      sin_(std::sin(place.rotation * 3.14159265358979f / 180.0f)) {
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

}  // namespace backend
