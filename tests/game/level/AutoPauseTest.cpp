#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "game/bot/LevelBot.h"
#include "game/level/PauseGame.h"
#include "game/tutorial/TutorialController.h"
#include "support/LevelSceneTest.h"

namespace {

using game::GameSetting;
using State = game::GameSetting::GameState;

constexpr const char* kPausePopup = "Canvas/PausePopup";

// The window losing focus, minimised or sent to the background reaches the world as an
// application pause (the backend's tests follow it from the SDL event).
class AutoPauseTest : public testing_support::LevelSceneTest {
protected:
    void leave() {
        world.sendApplicationPause(true);
        run.seconds(game::PauseGame::kOpenSeconds + 0.1);
    }
    void comeBack() {
        world.sendApplicationPause(false);
        run.seconds(5);
    }
};

TEST_F(AutoPauseTest, LeavingDuringPlayOpensThePausePopupAndComingBackLeavesItOpen) {
    levelRecord(1, 6).levelTime = 60;
    openLevel(1, 6);
    closeMission();
    run.seconds(3);
    ASSERT_EQ(GameSetting::_gameState, State::isPlaying);

    leave();
    EXPECT_TRUE(shown(kPausePopup));
    EXPECT_EQ(GameSetting::_gameState, State::isPause);
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    const int clock = GameSetting::currentTimeLevel;

    comeBack();
    EXPECT_TRUE(shown(kPausePopup)) << "play never resumes by itself";
    EXPECT_EQ(GameSetting::_gameState, State::isPause);
    EXPECT_EQ(GameSetting::currentTimeLevel, clock);
    leave();  // away again: the one popup stays
    comeBack();

    ASSERT_TRUE(run.tap("Canvas/PausePopup/Window/Continue"));
    EXPECT_EQ(GameSetting::_gameState, State::isPlaying);
    run.seconds(2.5);
    EXPECT_LT(GameSetting::currentTimeLevel, clock);
}

// A bot watched in a window is the player: it comes back to a paused level and resumes it.
TEST_F(AutoPauseTest, TheBotResumesALevelPausedWhileTheWindowWasAway) {
    openLevel(1, 3);
    closeMission();
    run.seconds(1);
    leave();
    ASSERT_TRUE(shown(kPausePopup));
    game::LevelBot bot(world, {});
    engine::GameObject* tap = bot.nextTap();
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap, &object("Canvas/PausePopup/Window/Continue"));
    run.tap(*tap);
    EXPECT_EQ(GameSetting::_gameState, State::isPlaying);
}

// A tutorial's steps stay over every popup, so a pause popup there could not be left; its
// clocks stand still anyway.
class TutorialAutoPauseTest : public AutoPauseTest {
protected:
    TutorialAutoPauseTest() { withTutorials = true; }
};

TEST_F(TutorialAutoPauseTest, LeavingDuringATutorialOpensNoPausePopup) {
    openLevel(1, 2);
    closeMission();
    run.seconds(1);
    ASSERT_TRUE(game::TutorialController::running());
    leave();
    EXPECT_FALSE(shown(kPausePopup));
    EXPECT_EQ(GameSetting::_gameState, State::isPlaying);
}

// Behind the mission popup the level waits already; a decided level goes on to its result.
TEST_F(AutoPauseTest, ALevelNotInPlayOpensNoPausePopup) {
    openLevel(1, 3);
    leave();
    EXPECT_FALSE(shown(kPausePopup));
    EXPECT_TRUE(shown("Canvas/MissionPopup"));
    comeBack();

    closeMission();
    GameSetting::Current_Coins = 10'000;
    manager()->showGameWinPopup();
    leave();
    EXPECT_FALSE(shown(kPausePopup));
    run.seconds(game::RestaurantManager::kBannerSeconds);
    EXPECT_TRUE(shown("Canvas/GameWin"));
}

}  // namespace
