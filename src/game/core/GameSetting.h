#pragma once

#include <vector>

#include "game/core/ExcludedFood.h"

namespace game {

// The level in play, shared by every part of a level scene. The values outlive the scene:
// they keep what the last level left until the next level load resets them.
class GameSetting {
public:
    enum class GameState { isPlaying = 0, isPause = 1, isGameover = 2, isGameWin = 3 };
    // A level's goal; the values are the level records' "levelType".
    enum class LevelType { None = 0, Customers = 1, Timed = 2, NoBurn = 3, NoRun = 4 };
    // Why a level was lost; the values are what results report.
    enum class LoseType {
        None = 0,
        CustomersExhausted = 1,
        TimeOut = 2,
        FoodBurned = 3,
        CustomerLeft = 4
    };

    GameSetting() = delete;

    // Every value below back to what it is before any level: the level load calls it before
    // it copies the level's record, so nothing of the level before carries over.
    static void resetLevelState();
    // The level in play is won or lost for good.
    static bool levelDecided() {
        return _gameState == GameState::isGameWin || _gameState == GameState::isGameover;
    }

    static inline GameState _gameState = GameState::isPlaying;

    // Parameters copied from the level record at level load.
    static inline int currentRestaurant = 0;  // 1 to 4
    static inline int currentLevel = 0;       // within the restaurant
    static inline LevelType levelType = LevelType::None;
    static inline int CUS_NUM = 0;  // customers of the level; extra time raises it
    static inline int initialCustomerNumber = 0;
    static inline int TIME_LEVEL = 0;        // seconds; 0 = the level ends with its customers
    static inline int currentTimeLevel = 0;  // seconds left on the level clock
    static inline int TIME_CUS = 0;          // patience in seconds, interior bonus included
    static inline int STAR1 = 0;             // coin goal of the level and of one star
    static inline int STAR2 = 0;
    static inline int STAR3 = 0;
    static inline int maxFoodId = 0;  // highest recipe step an order may ask for
    static inline int NUM_FOOD = 0;
    static inline int maxDishesPerCustomer = 0;
    static inline std::vector<ExcludedFood> excludedFood;

    // What the level has earned so far.
    static inline int Current_Coins = 0;
    static inline int Current_XP = 0;
    static inline int Current_Gems = 0;
    static inline int Current_Bonus = 0;  // tip coins collected
    static inline int Current_Stars = 0;
    static inline int customersServed = 0;
    static inline int dishesServed = 0;
    static inline int customersLeftUnserved = 0;
    static inline int foodBurned = 0;

    static inline LoseType gameLoseType = LoseType::None;
    // The extra-time offer of this level has been taken or declined.
    static inline bool customerBuyTimeActivated = false;

    static inline bool burnBoostActive = false;
    static inline bool profitBoostActive = false;
    static inline bool fastCookBoostActive = false;

    static inline int countComboDishesServed = 0;
    static inline float countComboTimer = 0.0f;  // seconds left in the running combo
};

}  // namespace game
