#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The map's way to the fortune wheel: a round button that opens it, with a "Free" sign on
// it while today's free spin waits.
class FortuneWheelButton : public engine::Component {
public:
    static constexpr const char* kButton = "FortuneWheelButton";
    static constexpr const char* kFreeSign = "FreeSign";

    engine::Handle<engine::GameObject> freeSign;

    void openWheel();
    static FortuneWheelButton& build(engine::GameObject& canvas);

protected:
    void update() override;
};

}  // namespace game
