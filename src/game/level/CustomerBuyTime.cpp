#include "game/level/CustomerBuyTime.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"

namespace game {

void CustomerBuyTime::start() {
    showGoalText();
    if (engine::GameObject* holder = LevelTypeContainer.get())
        GlobalFunctions::ShowLevelTypes(*holder);
}

void CustomerBuyTime::showGoalText() {
    const int coins = GameSetting::Current_Coins;
    const int goal = coins >= GameSetting::STAR3   ? GameSetting::STAR3
                     : coins >= GameSetting::STAR2 ? GameSetting::STAR2
                                                   : GameSetting::STAR1;
    if (GameSetting::Current_Coins <= 0) GameSetting::Current_Coins = 0;
    if (engine::Label* label = Goal.get()) {
        label->text = std::to_string(GameSetting::Current_Coins) + "/" + std::to_string(goal);
    }
}

void CustomerBuyTime::LoseAndHide() {
    GlobalFunctions::playEffect(world(), "Sound/sound_button_click");
    GameSetting::customerBuyTimeActivated = true;
    if (RestaurantManager* manager = RestaurantManager::instance.get()) {
        manager->checkGameWinGameLose();
    }
    gameObject().setActive(false);
}

}  // namespace game
