/*
 * Checks the level buttons of the map: which are locked, which show stars and which carries the
 * marker, and what a tap on one leads to. Progress is written to the store first and then the map
 * is opened, since the buttons are judged by what they show after loading. Buttons are numbered
 * across restaurants, thirty to each, so restaurant 2's level 2 is button 32. The tap tests then
 * look at the popup under the canvas and at the stored current level.
 */
#include <gtest/gtest.h>

#include <string>

#include "MapFixture.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/map/LevelSelect.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/PopupPresenter.h"
#include "platform/Lives.h"

namespace {

using game::LevelSelect;
using map_test::levelButton;

class LevelSelectTest : public map_test::MapTest {
protected:
    std::string part(int button, const std::string& child) {
        return levelButton(button) + "/" + child;
    }
    // The infinite-lives value is cleared first so that consume() really uses up lives. A failed
    // ASSERT leaves this helper but not the calling test.
    void spendAllLives() {
        prefs().setInt(platform::Lives::kInfiniteKey, 0);  // past the first run's free spell
        for (int i = 0; i < platform::Lives::kMaxLives; ++i) {
            ASSERT_TRUE(platform::Lives::consume(world));
        }
    }
    bool locked(int button) { return active(part(button, LevelSelect::kLocker)); }
    bool hasMarker(int button) { return world.find(part(button, "Avatar")) != nullptr; }
    // Adds the active flags as 0 or 1. It does not check that the stars light up from the first,
    // so a test that cares about the order asks for the paths itself.
    int starsShown(int button) {
        int shown = 0;
        for (int star = 1; star <= 3; ++star)
            shown += active(part(button, LevelSelect::starPath(star)));
        return shown;
    }
    // Covers all four restaurants, 4 x 30 = 120 buttons. A button without a marker object counts
    // as 0, because hasMarker() uses find() and not a lookup that must succeed.
    int markers() {
        int count = 0;
        for (int button = 1; button <= 120; ++button) count += hasMarker(button);
        return count;
    }
};

TEST_F(LevelSelectTest, AFreshGameOpensLevelOneWithTheMarkerAndLocksTheRest) {
    openMap();
    EXPECT_FALSE(locked(1));
    EXPECT_TRUE(active(part(1, LevelSelect::kShine)));
    EXPECT_TRUE(active(part(1, LevelSelect::kText)));
    EXPECT_TRUE(hasMarker(1));

    EXPECT_TRUE(locked(2));
    EXPECT_FALSE(active(part(2, LevelSelect::kText))) << "a locked level shows no number";
    EXPECT_FALSE(active(part(2, LevelSelect::kShine)));
    EXPECT_TRUE(locked(31)) << "the next restaurant is not unlocked, not even its level 1";
    EXPECT_EQ(markers(), 1);
}

TEST_F(LevelSelectTest, CompletedLevelsShowTheirStarsAndTheNextOneIsOpen) {
    won(1, 1, 0);
    won(1, 2, 2);
    won(1, 3, 3);
    openMap();
    EXPECT_EQ(starsShown(1), 0) << "a level won with no star shows none";
    EXPECT_FALSE(locked(1));
    EXPECT_FALSE(active(part(1, LevelSelect::kShine))) << "the button keeps its template state";
    EXPECT_FALSE(hasMarker(1));
    EXPECT_EQ(starsShown(2), 2);
    EXPECT_TRUE(active(part(2, LevelSelect::starPath(1))));
    EXPECT_TRUE(active(part(2, LevelSelect::starPath(2))));
    EXPECT_EQ(starsShown(3), 3);

    EXPECT_FALSE(locked(4));
    EXPECT_TRUE(active(part(4, LevelSelect::kShine)));
    EXPECT_TRUE(hasMarker(4));
    EXPECT_TRUE(locked(5));
    EXPECT_EQ(markers(), 1);
}

TEST_F(LevelSelectTest, EveryUnlockedRestaurantHasItsMarkerAndALockedLevelIgnoresTaps) {
    // Two restaurants are open, so two markers are expected: button 1, as restaurant 1 has no win,
    // and button 32, from (2 - 1) * 30 + 2.
    prefs().setInt(game::keys::unlockedRestaurant, 2);
    won(2, 1, 1);
    openMap();
    EXPECT_TRUE(hasMarker(1));
    EXPECT_FALSE(locked(31));
    EXPECT_TRUE(hasMarker(32)) << "restaurant 2's level 2 follows its won level 1";
    for (int level = 1; level <= 30; ++level) {
        EXPECT_TRUE(locked(60 + level)) << "restaurant 3, level " << level;
    }
    EXPECT_EQ(markers(), 2);

    // Both conditions are needed for the checks below to mean anything: the button is locked, and
    // the tap did reach it.
    ASSERT_TRUE(locked(33));
    ASSERT_TRUE(run.tap(levelButton(33))) << "on screen beside the marker";
    run.frames(1);
    EXPECT_EQ(world.find("Canvas/PrePlay"), nullptr);
    EXPECT_EQ(world.find("Canvas/LifeRefillMap"), nullptr);
    // No key at all, not even a zero, shows that the tap wrote nothing.
    EXPECT_FALSE(prefs().hasKey(game::keys::currentRestaurant));
    EXPECT_FALSE(prefs().hasKey(game::keys::currentRestaurantLevel));
}

TEST_F(LevelSelectTest, ATapOnAnOpenLevelMakesItCurrentAndOpensThePrePlayPopup) {
    prefs().setInt(game::keys::unlockedRestaurant, 2);
    won(2, 1, 1);
    openMap();
    ASSERT_TRUE(run.tap(levelButton(32)));
    // The global number 32 is stored as a pair: restaurant 2 and level 2 within it.
    EXPECT_EQ(game::LevelsSet::getCurrentRestaurant(world), 2);
    EXPECT_EQ(game::LevelsSet::getCurrentLevelRestaurant(world), 2);
    EXPECT_NE(world.find("Canvas/PrePlay"), nullptr);
}

TEST_F(LevelSelectTest, WithNoLifeLeftATapOpensTheRefillPopupAndStoresNothing) {
    spendAllLives();
    openMap();
    ASSERT_TRUE(run.tap(levelButton(1)));
    EXPECT_NE(world.find("Canvas/LifeRefillMap"), nullptr);
    EXPECT_EQ(world.find("Canvas/PrePlay"), nullptr);
    EXPECT_FALSE(prefs().hasKey(game::keys::currentRestaurant));
    EXPECT_FALSE(prefs().hasKey(game::keys::currentRestaurantLevel));

    ASSERT_TRUE(run.tap("Canvas/LifeRefillMap/Panel/Close"));
    // One frame lets the tap take effect, and then the closing time has to pass before the popup
    // is gone.
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find("Canvas/LifeRefillMap"), nullptr);
}

TEST_F(LevelSelectTest, TheRefillPopupFillsTheLivesForGems) {
    spendAllLives();
    // The wallet holds exactly the price, so a correct purchase leaves 0 gems.
    prefs().setInt(game::keys::globalGems, game::GameConstant::LIFE_GEMS_COST);
    openMap();
    ASSERT_TRUE(run.tap(levelButton(1)));
    ASSERT_TRUE(run.tap("Canvas/LifeRefillMap/Panel/Refill"));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(platform::Lives::current(world), platform::Lives::kMaxLives);
    EXPECT_EQ(prefs().getInt(game::keys::globalGems), 0);
    EXPECT_EQ(world.find("Canvas/LifeRefillMap"), nullptr);
}

}  // namespace
