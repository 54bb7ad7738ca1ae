#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

// A reward flying to the top bar. It sits on the child of a container: the container travels
// straight to `_target` while the reward swings out sideways and back; on arrival the
// container goes and the target pulses.
class StarEffect : public engine::Component {
public:
    static constexpr float kSwing = 0.3f;  // world units
    static constexpr float kPulseScale = 1.3f;

    engine::Handle<engine::GameObject> _target;
    float time = 1.0f;  // seconds of the flight

    // End of the flight: removes the container and pulses the target.
    void scaleTopbar();

    // A copy of the flight template `effect` under `parent`, starting at the world position
    // `from`, at unit scale, its reward flying to `target`.
    static void launch(engine::GameObject& parent, std::string_view effect, engine::Vec2 from,
                       engine::GameObject& target);

protected:
    void start() override;
};

}  // namespace game
