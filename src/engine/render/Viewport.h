#pragma once

namespace engine {

// The part of the output the design canvas is fitted into, in normalised units as a camera's
// viewport: x and y from the bottom-left corner, the whole output by default.
struct Viewport {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;

    bool operator==(const Viewport&) const = default;
};

}  // namespace engine
