#pragma once

namespace engine {
class World;
}

namespace game {

// The kitchen's effects: the smoke rising from food on the fire ("Game/burnSmoke") and the
// warning glow behind a clock whose food is about to burn ("Game/FireBall").
void registerKitchenTemplates(engine::World& world);

}  // namespace game
