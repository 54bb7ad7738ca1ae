#pragma once

namespace engine {
class World;
}

namespace game {

// Makes level `level` of restaurant `restaurant` the current one and loads its scene, the way
// the map's play button starts a level. False, with nothing changed, when the level database
// has no such level.
bool startLevel(engine::World& world, int restaurant, int level);

}  // namespace game
