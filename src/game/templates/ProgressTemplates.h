#pragma once

namespace engine {
class World;
}

namespace game {

// The level-up popup, the flying reward coin and gem, and the coin and gem shop popups
// (placeholders until the shop comes).
void registerProgressTemplates(engine::World& world);

}  // namespace game
