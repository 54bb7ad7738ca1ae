#include "game/level/LevelStart.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/LevelDatabase.h"
#include "game/progress/LevelsSet.h"

namespace game {

bool startLevel(engine::World& world, int restaurant, int level) {
    const GameLevelsDB* database = GameLevelsDB::instance(world);
    if (!database || !database->level(restaurant, level)) return false;
    const std::string scene = "Restaurant" + std::to_string(restaurant);
    LevelsSet::SetCurrentRestaurant(world, scene);
    LevelsSet::SetCurrentRestaurantLevel(world, level);
    return world.scenes().loadScene(scene);
}

bool startRestaurant(engine::World& world, int restaurant) {
    return startLevel(world, restaurant, LevelsSet::getCurrentLevelRestaurant(world)) ||
           startLevel(world, restaurant, 1);
}

bool continuePlaying(engine::World& world) {
    return startRestaurant(world, LevelsSet::getCurrentRestaurant(world));
}

}  // namespace game
