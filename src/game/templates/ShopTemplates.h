#pragma once

namespace engine {
class World;
}

namespace game {

// The coin and gem shops "Game/CoinsIAP" and "Game/GemsIAP", the four offer packs the map
// opens, and the notice their buy buttons show.
void registerShopTemplates(engine::World& world);

}  // namespace game
