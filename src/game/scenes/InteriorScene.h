#pragma once

namespace engine {
class World;
}

namespace game {

// The current restaurant's dining room with its interior items at their levels, a button
// per item to upgrade it, the back button to the map and the map's top bar.
void buildInteriorScene(engine::World& world);

}  // namespace game
