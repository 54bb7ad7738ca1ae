/*
 * Checks how a pile of coins on an order place is collected: by a tap, or by itself after three
 * seconds. showPile sets up the pile in an opened level, the runner moves time on, and the tests
 * read the totals in GameSetting and whether the place is free again.
 */
#include <gtest/gtest.h>

#include "game/customers/CoinsEffect.h"
#include "game/customers/OrderPlace.h"
#include "support/LevelSceneTest.h"

namespace {

using game::GameSetting;

class CoinsEffectTest : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        openLevel(1, 1);
        closeMission();
    }

    // A paid order's pile on place 3, as a customer leaves it.
    game::CoinsEffect& showPile(int coins, int tip) {
        // The place starts taken, so that a test can see the collection free it.
        component<game::OrderPlace>("Canvas/OrderPlaces/OrderPlace3").customerInPlace = true;
        auto& effect = component<game::CoinsEffect>("Canvas/OrderPlaces/OrderPlace3/Coins");
        effect.coinValue = coins;
        effect.bonusValue = tip;
        // Switched on last, when both amounts are already in place.
        effect.gameObject().setActive(true);
        return effect;
    }
    bool placeTaken() {
        return component<game::OrderPlace>("Canvas/OrderPlaces/OrderPlace3").customerInPlace;
    }
};

TEST_F(CoinsEffectTest, APileTappedWithinItsThreeSecondsPaysOnce) {
    const int xp = GameSetting::Current_XP;
    showPile(11, 2);
    run.seconds(1);
    ASSERT_TRUE(run.tap("Canvas/OrderPlaces/OrderPlace3/Coins"));
    EXPECT_EQ(GameSetting::Current_Coins, 11);
    EXPECT_EQ(GameSetting::Current_Bonus, 2);
    EXPECT_EQ(GameSetting::Current_XP, xp + 5);
    EXPECT_FALSE(placeTaken());
    // The bar shows 11 and not 13: the tip is counted apart, in Current_Bonus.
    EXPECT_EQ(topBar().txtCoins->text, "11/" + std::to_string(GameSetting::STAR1));
    // The coin and the experience fly off to the top bar.
    EXPECT_NE(object("Canvas").find("CoinEffect"), nullptr);
    EXPECT_NE(object("Canvas").find("XpEffect"), nullptr);
    EXPECT_TRUE(object("Canvas/GameTopBar/CoinsContainer/coinTopEffect").activeSelf());
    // Runs past the three seconds after which an untouched pile collects itself. Still 11 means
    // the tapped pile did not pay again.
    run.seconds(4);
    EXPECT_EQ(GameSetting::Current_Coins, 11);
}

TEST_F(CoinsEffectTest, APileLeftAloneCollectsItselfAfterThreeSeconds) {
    showPile(7, 0);
    // 2.9 and then 0.2 seconds put the two checks on either side of the three-second mark.
    run.seconds(2.9);
    EXPECT_EQ(GameSetting::Current_Coins, 0);
    EXPECT_TRUE(placeTaken());
    run.seconds(0.2);
    EXPECT_EQ(GameSetting::Current_Coins, 7);
    EXPECT_FALSE(placeTaken());
}

}  // namespace
