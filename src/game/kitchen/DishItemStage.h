#pragma once

#include "engine/core/Component.h"
#include "game/kitchen/RecipeCatalog.h"

namespace game {

// On each dish slot of a customer's order bubble: the stage that slot asks for. The customer
// fills it when it orders and compares it with the plates it is served.
class DishItemStage : public engine::Component {
public:
    ItemStage itemStage;
};

}  // namespace game
