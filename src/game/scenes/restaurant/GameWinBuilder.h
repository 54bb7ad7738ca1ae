#pragma once

#include "engine/core/GameObject.h"

namespace game::restaurant {

// Fills the level-won popup `popup` (hidden, with its backdrop) with its window and its
// GameWin component.
void buildGameWin(engine::GameObject& popup);

}  // namespace game::restaurant
