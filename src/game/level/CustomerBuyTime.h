#pragma once

#include "engine/core/Component.h"

namespace game {

// The extra-time offer of a level about to be lost, shown once per level.
class CustomerBuyTime : public engine::Component {
public:
    // The decline button: the offer is used up and the level check now loses the level.
    void LoseAndHide();
};

}  // namespace game
