#pragma once

namespace engine {
class World;
}

namespace game {

// "Game/KitchenUpgrades": the kitchen upgrade popup, with every restaurant's appliance
// pictures and price panels (the screen shows the current restaurant's).
void registerKitchenUpgradesTemplate(engine::World& world);

}  // namespace game
