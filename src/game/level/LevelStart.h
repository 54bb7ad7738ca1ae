#pragma once

namespace engine {
class World;
}

namespace game {

// How a level's scene replaces the one on screen: at once (the start of a run, tests), or
// behind the loading screen, as every change the player makes in the game goes.
enum class SceneChange { Immediate, BehindLoadScreen };

// Makes level `level` of restaurant `restaurant` the current one and loads its scene, the way
// the map's play button starts a level. False, with nothing changed, when the level database
// has no such level (or, behind the loading screen, while another change is under way).
bool startLevel(engine::World& world, int restaurant, int level,
                SceneChange change = SceneChange::Immediate);

// Starts the stored current level in restaurant `restaurant` (its first level when the stored
// one is not there). False when the restaurant has no levels.
bool startRestaurant(engine::World& world, int restaurant,
                     SceneChange change = SceneChange::Immediate);

// Starts where the player left off: the stored current restaurant and level.
bool continuePlaying(engine::World& world, SceneChange change = SceneChange::Immediate);

// Leaves for the world map behind the loading screen. False while another change is under way.
bool openMap(engine::World& world);

}  // namespace game
