#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

// A payment seen by the player: a coin and an experience star fly from `from` (a world
// position) to the counters of the level's top bar `topBar`, drawn in front of the whole level
// as the last children of `level`, and both counters sparkle.
void flyPaymentToTopBar(engine::GameObject& level, engine::Vec2 from, engine::GameObject& topBar);

}  // namespace game
