#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace game::coinLoss {

// A red "-N" that rises from where coins were lost (burnt food thrown away) and fades.
inline constexpr const char* kTemplate = "Game/CoinLoss";  // a label, faded as one
inline constexpr float kSeconds = 1.2f;

// Shows the loss of `coins` on the canvas, rising from the world point `at`; nullptr when the
// level has no canvas.
engine::GameObject* show(engine::World& world, engine::Vec2 at, int coins);

}  // namespace game::coinLoss
