#pragma once

namespace engine {
class World;
}

namespace game {

// Makes level `level` of restaurant `restaurant` the current one and loads its scene, the way
// the map's play button starts a level. False, with nothing changed, when the level database
// has no such level.
bool startLevel(engine::World& world, int restaurant, int level);

// Starts the stored current level in restaurant `restaurant` (its first level when the stored
// one is not there). False when the restaurant has no levels.
bool startRestaurant(engine::World& world, int restaurant);

// Starts where the player left off: the stored current restaurant and level.
bool continuePlaying(engine::World& world);

}  // namespace game
