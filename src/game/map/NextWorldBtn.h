#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

// The signpost at the end of each world: opens the popup about the next world.
class NextWorldBtn : public engine::Component {
public:
    // Will carry the cross-promotion button shown after the very last level; empty until the
    // promotions are in the game.
    engine::Handle<engine::GameObject> CrossPromoBtn;

    void NextWorldClick();
};

}  // namespace game
