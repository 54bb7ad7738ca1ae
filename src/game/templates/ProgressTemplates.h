#pragma once

namespace engine {
class World;
}

namespace game {

// The level-up popup and the flying reward coin and gem.
void registerProgressTemplates(engine::World& world);

}  // namespace game
