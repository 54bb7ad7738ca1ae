/*
 * Plays one level to a loss with boosters used and a combo still running, then opens the next
 * level and checks that nothing of the first shows in it. The values under test are static members
 * of GameSetting, so they outlive the level that set them. The loss has to be played out before
 * the second openLevel, because the leftovers it makes are what the checks look for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/bot/LevelBot.h"
#include "game/core/GameSetting.h"
#include "game/progress/LevelCounters.h"
#include "support/LevelSceneTest.h"

namespace {

using game::GameSetting;
using State = game::GameSetting::GameState;

class LevelStartTest : public testing_support::LevelSceneTest {
protected:
    // Taps what the bot names until `done` holds, at most `limit` seconds of play.
    void playUntil(game::LevelBot& bot, const std::function<bool()>& done, double limit) {
        // The budget grows by one frame's length per pass, whether the pass tapped or waited.
        // Running out of it is silent, so the caller has to check the outcome itself.
        for (double spent = 0; !done() && spent < limit; spent += run.frameSeconds()) {
            if (engine::GameObject* target = bot.nextTap()) {
                run.tap(*target);
            } else {
                // With nothing to tap, a frame must still run, or the game would never reach the
                // next thing to do.
                run.frames(1);
            }
        }
    }

    // Level 8 of the first restaurant played with every booster, lost while a combo runs.
    void loseWithAComboRunning() {
        // The boosters are stored before the level opens, so that the popup's use buttons can be
        // tapped. The third is stored as fastCookBoost, but its card is called fastCooking.
        for (const char* booster : {"noBurnBoost", "profitBoost", "fastCookBoost"}) {
            world.preferences()->setInt(booster, 1);
        }
        // Two-dish orders for enough customers that the bot's serving builds a combo.
        game::LevelDB& record = levelRecord(1, 8);
        // The record is held by reference and changed before openLevel, so the level starts with
        // these values.
        record.ExcludedFood = {{"FryDish", 0, 0, true}};
        record.maxDishesPerCustomer = 2;
        record.customerNbr = 5;
        openLevel(1, 8);
        for (const char* card : {"noBurnBoost", "profitBoost", "fastCooking"}) {
            ASSERT_TRUE(run.tap(std::string("Canvas/MissionPopup/") + card + "/btn-use"));
        }
        game::LevelBot bot(world, {});
        playUntil(
            bot, [] { return GameSetting::countComboDishesServed >= 2; }, 120);
        // A fatal assertion leaves only this helper, not the test that called it, which is why the
        // test asserts the lost state again.
        ASSERT_GE(GameSetting::countComboDishesServed, 2) << "the bot served no combo";

        GameSetting::foodBurned = 1;  // against the level's rule
        manager()->checkGameWinGameLose();
        ASSERT_TRUE(run.tap("Canvas/CustomerBuyTime/Window/LoseAndHide"));
        // GameLost appears only once the banner has had its time; the extra 0.1 s steps past that
        // limit.
        run.seconds(game::RestaurantManager::kBannerSeconds + 0.1);
        ASSERT_TRUE(object("Canvas/GameLost").activeSelf());
        ASSERT_GT(GameSetting::countComboTimer, 0.0f) << "the combo must outlast the loss";
        GameSetting::Current_Stars = 3;  // as a won level leaves them; only a win sets them
    }
};

TEST_F(LevelStartTest, LevelAfterALostOneWithAComboRunningStartsFromACleanState) {
    loseWithAComboRunning();
    ASSERT_EQ(GameSetting::_gameState, State::isGameover);
    ASSERT_EQ(GameSetting::gameLoseType, GameSetting::LoseType::FoodBurned);

    // This is a copy taken before the level opens, so the expectations don't follow a change made
    // to the record while opening.
    const game::LevelDB record = levelRecord(1, 9);
    openLevel(1, 9);

    EXPECT_EQ(GameSetting::_gameState, State::isPause) << "the mission popup is up";
    EXPECT_EQ(GameSetting::currentRestaurant, 1);
    EXPECT_EQ(GameSetting::currentLevel, 9);
    EXPECT_EQ(GameSetting::levelType, static_cast<GameSetting::LevelType>(record.levelType));
    EXPECT_EQ(GameSetting::CUS_NUM, record.customerNbr);
    EXPECT_EQ(GameSetting::initialCustomerNumber, record.customerNbr);
    EXPECT_EQ(GameSetting::TIME_LEVEL, record.levelTime);
    EXPECT_EQ(GameSetting::currentTimeLevel, record.levelTime);
    // A customer's patience is a sum: the level's waiting time plus the manager's own addition.
    EXPECT_EQ(GameSetting::TIME_CUS,
              record.customerWaitingTime + manager()->customerWaitTimeInfo.waitingtime);
    EXPECT_EQ(GameSetting::STAR1, record.star1);
    EXPECT_EQ(GameSetting::STAR2, record.star2);
    EXPECT_EQ(GameSetting::STAR3, record.star3);
    EXPECT_EQ(GameSetting::maxFoodId, record.maxFoodId);
    EXPECT_EQ(GameSetting::NUM_FOOD, record.maxFoodId);
    EXPECT_EQ(GameSetting::maxDishesPerCustomer, record.maxDishesPerCustomer);
    EXPECT_EQ(GameSetting::excludedFood, record.ExcludedFood);

    EXPECT_EQ(GameSetting::Current_Gems, record.gems);
    progress_test::expectCountersCleared();
}

}  // namespace
