#pragma once

namespace engine {
class World;
}

namespace game {

// The interior upgrade popup names::interiorUpgradePopup.
void registerInteriorUpgradeTemplate(engine::World& world);

}  // namespace game
