/*
 * Starts a level by storing its restaurant and number as the current ones and then loading the
 * restaurant's scene. The other ways to start come down to startLevel; the map has a scene of its
 * own and stores nothing.
 */
#include "game/level/LevelStart.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/LevelDatabase.h"
#include "game/core/SceneNames.h"
#include "game/progress/LevelsSet.h"
#include "game/scenes/LoadScreenScene.h"
#include "platform/SceneLoader.h"

namespace game {

bool startLevel(engine::World& world, int restaurant, int level, SceneChange change) {
    const GameLevelsDB* database = GameLevelsDB::instance(world);
    // Checked before anything is stored, so a refused start leaves the player's place as it was.
    if (!database || !database->level(restaurant, level)) return false;
    // A second tap while the loading screen is up changes nothing, the stored level included.
    if (change == SceneChange::BehindLoadScreen && platform::SceneLoader::instance) return false;
    const std::string scene = "Restaurant" + std::to_string(restaurant);
    LevelsSet::SetCurrentRestaurant(world, scene);
    LevelsSet::SetCurrentRestaurantLevel(world, level);
    if (change == SceneChange::BehindLoadScreen) {
        return platform::SceneLoader::load(world, scene, kLoadScreenScene);
    }
    return world.scenes().loadScene(scene);
}

bool startRestaurant(engine::World& world, int restaurant, SceneChange change) {
    // With level 12 stored and 10 levels in the restaurant, the first call stores nothing and
    // level 1 starts instead.
    return startLevel(world, restaurant, LevelsSet::getCurrentLevelRestaurant(world), change) ||
           startLevel(world, restaurant, 1, change);
}

bool continuePlaying(engine::World& world, SceneChange change) {
    return startRestaurant(world, LevelsSet::getCurrentRestaurant(world), change);
}

bool openMap(engine::World& world) {
    return platform::SceneLoader::load(world, names::mapScene, kLoadScreenScene);
}

}  // namespace game
