#pragma once

#include "engine/core/GameObject.h"

namespace game::restaurant {

// The interior items at their bought levels, standing in the dining room on both sides of
// the order places, behind the customers.
void buildLevelInterior(engine::GameObject& canvas);

}  // namespace game::restaurant
