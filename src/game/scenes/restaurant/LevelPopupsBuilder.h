#pragma once

#include "engine/core/GameObject.h"
#include "game/level/RestaurantManager.h"

namespace game::restaurant {

// The level's own popups, all hidden until the controller shows one: pause, the extra-time
// offer, and the won and lost screens.
void buildLevelPopups(engine::GameObject& canvas, RestaurantManager& manager);

}  // namespace game::restaurant
