#pragma once

#include "engine/core/Component.h"

namespace game {

// On a small popup of the map (the lives refill): its close button.
class LevelsController : public engine::Component {
public:
    // Clicks and takes the popup that carries this component away.
    void closeLevelPopup();
};

}  // namespace game
