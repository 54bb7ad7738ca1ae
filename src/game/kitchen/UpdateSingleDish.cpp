#include "game/kitchen/UpdateSingleDish.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "game/kitchen/FoodStages.h"

namespace game {

void UpdateSingleDish::onEnable() {
    if (FoodStages* catalogue = FoodStages::instance.get()) {
        catalogue->updateSingleDish(gameObject());
    } else {
        // The scene must enable its FoodStages before the plates that rely on it.
        engine::log().error("UpdateSingleDish: no FoodStages for \"" + gameObject().name() + "\"");
    }
}

}  // namespace game
