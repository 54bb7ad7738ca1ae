#pragma once

#include <gtest/gtest.h>

#include "game/core/GameSetting.h"

namespace progress_test {

// The level state a level starts with that neither its record nor its screens set: nothing
// earned, nothing lost, no booster in force, no combo running.
inline void expectCountersCleared() {
    using game::GameSetting;
    EXPECT_EQ(GameSetting::Current_Coins, 0);
    EXPECT_EQ(GameSetting::Current_XP, 0);
    EXPECT_EQ(GameSetting::Current_Bonus, 0);
    EXPECT_EQ(GameSetting::Current_Stars, 0);
    EXPECT_EQ(GameSetting::customersServed, 0);
    EXPECT_EQ(GameSetting::dishesServed, 0);
    EXPECT_EQ(GameSetting::customersLeftUnserved, 0);
    EXPECT_EQ(GameSetting::foodBurned, 0);
    EXPECT_EQ(GameSetting::gameLoseType, GameSetting::LoseType::None);
    EXPECT_FALSE(GameSetting::customerBuyTimeActivated);
    EXPECT_FALSE(GameSetting::burnBoostActive);
    EXPECT_FALSE(GameSetting::profitBoostActive);
    EXPECT_FALSE(GameSetting::fastCookBoostActive);
    EXPECT_EQ(GameSetting::countComboDishesServed, 0);
    EXPECT_EQ(GameSetting::countComboTimer, 0.0f);
}

}  // namespace progress_test
