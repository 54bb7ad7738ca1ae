#pragma once

#include "engine/core/Component.h"

namespace engine {

// Removes its object a while after it starts: one-shot effects that should not pile up.
class TimedDestroy : public Component {
public:
    float seconds = 1.0f;  // scaled time

protected:
    void start() override;
};

}  // namespace engine
