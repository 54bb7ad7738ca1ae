#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

// The signpost at the end of each world: opens the popup about the next world, or after the
// very last level the cross-promotion.
class NextWorldBtn : public engine::Component {
public:
    engine::Handle<engine::GameObject> CrossPromoBtn;  // carries the cross-promotion button

    void NextWorldClick();
};

}  // namespace game
