#pragma once

#include "engine/core/Math.h"

namespace engine {

// Implemented by components with a colour (sprites, images, labels), so fades and colour
// tweens can reach them without knowing what they draw.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
};

}  // namespace engine
