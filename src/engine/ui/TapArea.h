#pragma once

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"

namespace engine {

// An invisible rectangle that catches taps for its object (characters, kitchen spots).
class TapArea : public Component, public RaycastTarget {
public:
    bool catchesPointer() const override { return true; }
};

}  // namespace engine
