#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades an object and everything under it together, and can make the whole group ignore taps.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

}  // namespace engine
