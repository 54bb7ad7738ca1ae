#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace game::sandbox {

// Runs a cooking clock: the dial fills over `cookSeconds`, then starts again.
class FillClock : public engine::Component {
public:
    float cookSeconds = 6.0f;
    float phase = 0.0f;  // head start, in seconds
    engine::Handle<engine::Image> fill;
    engine::Handle<engine::Image> bar;  // an optional progress bar that follows the dial

protected:
    void update() override;

private:
    float elapsed_ = 0.0f;
};

}  // namespace game::sandbox
