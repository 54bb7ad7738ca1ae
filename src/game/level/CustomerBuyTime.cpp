#include "game/level/CustomerBuyTime.h"

#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"

namespace game {

void CustomerBuyTime::LoseAndHide() {
    GlobalFunctions::playEffect(world(), "Sound/sound_button_click");
    GameSetting::customerBuyTimeActivated = true;
    if (RestaurantManager* manager = RestaurantManager::instance.get()) {
        manager->checkGameWinGameLose();
    }
    gameObject().setActive(false);
}

}  // namespace game
