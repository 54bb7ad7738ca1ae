#pragma once

namespace engine {
class World;
}

namespace game {

// The customer looks "Game/Customers/Customer1".."4": the character, its order bubble with
// the three layouts, the small-order bubble, the tip reaction and the combo badge.
void registerCustomerTemplates(engine::World& world);

}  // namespace game
