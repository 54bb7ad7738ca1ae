#include "game/level/LoseLifeMessage.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"

namespace game {
namespace {

constexpr const char* kClickSound = "Sound/sound_button_click";

}  // namespace

void LoseLifeMessage::goToMap() {
    GlobalFunctions::playEffect(world(), kClickSound);
    if (!world().scenes().loadScene(kMapScene)) {
        engine::log().error(std::string("LoseLifeMessage: no scene \"") + kMapScene +
                            "\" to leave for");
        return;
    }
    if (RestaurantManager* level = RestaurantManager::instance.get()) level->spendLife();
    world().time().setTimeScale(1.0f);
}

void LoseLifeMessage::closePopup() {
    GlobalFunctions::playEffect(world(), kClickSound);
    world().destroy(gameObject());
}

}  // namespace game
