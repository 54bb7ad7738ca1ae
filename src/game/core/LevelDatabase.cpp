#include "game/core/LevelDatabase.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

GameLevelsDB* GameLevelsDB::instance(engine::World& world) {
    if (!_instance) {
        // None before the game data is loaded; the callers say what they needed it for.
        if (GameLevelsDB* found = world.findObjectOfType<GameLevelsDB>()) {
            _instance = found->handleAs<GameLevelsDB>();
        }
    }
    return _instance.get();
}

const LevelDB* GameLevelsDB::level(int restaurant, int level) const {
    const bool known =
        restaurant >= 1 && static_cast<std::size_t>(restaurant) <= restaurantDB.size() &&
        level >= 1 &&
        static_cast<std::size_t>(level) <= restaurantDB[restaurant - 1].levelDB.size();
    if (!known) {
        engine::log().error("GameLevelsDB: no level " + std::to_string(level) + " in restaurant " +
                            std::to_string(restaurant));
        return nullptr;
    }
    return &restaurantDB[restaurant - 1].levelDB[level - 1];
}

void GameLevelsDB::awake() {
    if (!_instance) {
        _instance = handleAs<GameLevelsDB>();
    } else if (!_instance.refersTo(this)) {
        world().destroy(gameObject());
    }
}

void GameLevelsDB::onEnable() {
    // A copy that removed itself in awake must not stand in for the one that stays, even
    // for the rest of its last frame.
    if (!gameObject().isDestroyed()) _instance = handleAs<GameLevelsDB>();
}

}  // namespace game
