/*
 * Puts the shared level state back to the values its members are initialised with in the class.
 * The list is written out by hand, so a member added to GameSetting needs its line here too, or
 * the last level's value carries over into the next.
 */
#include "game/core/GameSetting.h"

namespace game {

void GameSetting::resetLevelState() {
    _gameState = GameState::isPlaying;

    currentRestaurant = 0;
    currentLevel = 0;
    levelType = LevelType::None;
    CUS_NUM = 0;
    initialCustomerNumber = 0;
    TIME_LEVEL = 0;
    currentTimeLevel = 0;
    TIME_CUS = 0;
    STAR1 = 0;
    STAR2 = 0;
    STAR3 = 0;
    maxFoodId = 0;
    NUM_FOOD = 0;
    maxDishesPerCustomer = 0;
    excludedFood.clear();

    Current_Coins = 0;
    Current_XP = 0;
    Current_Gems = 0;
    Current_Bonus = 0;
    Current_Stars = 0;
    customersServed = 0;
    dishesServed = 0;
    customersLeftUnserved = 0;
    foodBurned = 0;

    gameLoseType = LoseType::None;
    customerBuyTimeActivated = false;

    burnBoostActive = false;
    profitBoostActive = false;
    fastCookBoostActive = false;

    countComboDishesServed = 0;
    countComboTimer = 0.0f;
}

}  // namespace game
