/*
 * Plays levels to a win and checks what the won popup shows, what going on stores and pays, and
 * which screen comes next. The fixture writes the earned numbers straight into the static
 * GameSetting fields and asks the level's manager for the win, so no customer has to be served.
 * The popup only shows the result at first: the record, the wallet and the totals change when the
 * next button is tapped. Tests therefore read balances before the win and compare them after
 * goNext, which also passes the loading screen. Parameterised suites cover replays of a level
 * already won and the star thresholds.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Lookup.h"
#include "game/level/GameWin.h"
#include "game/meta/InteriorUpgradesPopup.h"
#include "game/meta/KitchenUpgrades.h"
#include "game/meta/UnlockRestaurant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/PopupPresenter.h"
#include "support/LevelSceneTest.h"

namespace {

using game::GameSetting;
using game::GameWin;
using testing_support::mustGet;

constexpr const char* kPopup = "Canvas/GameWin";
constexpr const char* kNext = "Canvas/GameWin/Window/NextBtn";
constexpr const char* kDouble = "Canvas/GameWin/Window/DoubleCoinsBtn";
constexpr const char* kReplay = "Canvas/GameWin/Window/ReplayBtn";

// What a won run earned before its stars were counted.
struct Earned {
    int coins;
    int xp;
    int customers;
    int dishes;
};

// Level thresholds 100 / 200 / 400 and 5 gems, so 300 coins are two stars and 4 gems.
class GameWinTest : public testing_support::LevelSceneTest {
protected:
    // Just the levels listed here get the round thresholds. A test that wins another level has to
    // bring its own, as the offer test does for level 6 of restaurant 1.
    void SetUp() override {
        LevelSceneTest::SetUp();
        for (auto [restaurant, level] :
             {std::pair{1, 3}, {1, 4}, {1, 5}, {2, 30}, {1, 30}, {4, 30}}) {
            game::LevelDB& record = levelRecord(restaurant, level);
            record.star1 = 100;
            record.star2 = 200;
            record.star3 = 400;
            record.gems = 5;
        }
    }

    // Opens the level, plays it to a win worth `run` and waits for the won popup.
    void winLevel(int restaurant, int level, Earned earned) {
        openLevel(restaurant, level);
        closeMission();
        // The counters are overwritten once the level is open and its mission popup closed, so
        // they replace whatever the level started with.
        GameSetting::Current_Coins = earned.coins;
        GameSetting::Current_XP = earned.xp;
        GameSetting::customersServed = earned.customers;
        GameSetting::dishesServed = earned.dishes;
        manager()->showGameWinPopup();
        // The extra tenth of a second puts the check clearly past the banner's end instead of
        // right on it.
        run.seconds(game::RestaurantManager::kBannerSeconds + 0.1);
        // A fatal assertion inside a helper leaves just the helper: the calling test still runs
        // its next line.
        ASSERT_TRUE(object(kPopup).activeSelf());
    }

    // Looked up on each call instead of being kept, because several tests open more than one level
    // and each opening brings its own popup.
    GameWin& popup() { return component<GameWin>(kPopup); }
    engine::PreferenceStore& prefs() { return *world.preferences(); }
    int coins() { return game::GlobalFunctions::GetCoins(world); }
    int gems() { return game::GlobalFunctions::GetGems(world); }
    int xp() { return game::GlobalFunctions::GetGameXP(world); }
    // A stored record has seven values. After the leading 1 come stars, coins, XP, gems, customers
    // served and dishes served, so 300 coins, 40 XP, 6 customers and 9 dishes give [1, 2, 300, 40,
    // 4, 6, 9]. A level without a stored win reads as an empty vector.
    std::vector<int> record(int restaurant, int level) {
        return prefs().getIntArray(game::keys::levelRecord(restaurant, level));
    }
    // Counts the restaurant's levels whose record holds exactly this many stars. A level raised
    // from two stars to three moves from one counter to the other.
    int starCounter(int restaurant, int stars) {
        return prefs().getInt(game::keys::stars(restaurant, stars));
    }
    // Taps next and lets the next scene start behind the loading screen.
    void goNext() {
        ASSERT_TRUE(run.tap(kNext));
        throughLoadScreen();
    }
    std::string label(const engine::Handle<engine::Label>& shown) { return shown->text; }
};

TEST_F(GameWinTest, FirstWinStoresTheRecordCountsTheLevelAndPaysWhatItShows) {
    const int coinsBefore = coins();
    const int gemsBefore = gems();
    winLevel(1, 3, {300, 40, 6, 9});
    EXPECT_EQ(GameSetting::Current_Stars, 2);
    EXPECT_EQ(label(popup().txtGems), "4");  // one gem short of three stars
    EXPECT_EQ(label(popup().txtCoins), "300");
    EXPECT_EQ(label(popup().coinsLevel), "300");
    EXPECT_EQ(label(popup().txtXP), "40");
    EXPECT_EQ(label(popup().clientServed), "6");
    // The wallet label still has the old balance while the popup is open, since the 300 coins are
    // paid on going next.
    EXPECT_EQ(label(popup().coinsGlobal), std::to_string(coinsBefore));
    EXPECT_TRUE(record(1, 3).empty());  // nothing is stored before going next

    // Everything below depends on this step: it stores the record, pays the wallet and raises the
    // totals.
    goNext();
    EXPECT_EQ(record(1, 3), (std::vector<int>{1, 2, 300, 40, 4, 6, 9}));
    EXPECT_EQ(starCounter(1, 2), 1);
    EXPECT_EQ(game::LevelsSet::getNbrCompletedLevelsPerRestaurant(world), 1);
    EXPECT_EQ(coins(), coinsBefore + 300);
    EXPECT_EQ(gems(), gemsBefore + 4);
    EXPECT_EQ(xp(), 40);
    EXPECT_EQ(game::LevelsSet::getTotalCustomersServed(world), 6);
    EXPECT_EQ(game::LevelsSet::getTotalDishesServed(world), 9);
    EXPECT_EQ(game::GlobalFunctions::getTotalCoinsPerRestaurant(world), 300);
    EXPECT_EQ(game::GlobalFunctions::getTotalGemsPerRestaurant(world), 4);
    // On to the map with the next level the current one; after an odd level the map opens
    // the interior screen.
    EXPECT_EQ(world.scenes().activeSceneName(), "Map");
    EXPECT_EQ(game::LevelsSet::getCurrentLevelRestaurant(world), 4);
    EXPECT_NE(world.findObjectOfType<game::InteriorUpgradesPopup>(), nullptr);
    EXPECT_EQ(world.findObjectOfType<game::KitchenUpgrades>(), nullptr);
}

// The damaged record claims three stars and 999 coins. Taken at its word it would outrank this
// two-star win, which would then store and pay nothing. It has to count as no record at all, so
// the full 300 coins are paid and the two-star counter goes up to 1.
TEST_F(GameWinTest, ADamagedRecordIsNamedInTheLogAndTheWinWritesItAfresh) {
    prefs().setIntArray(game::keys::levelRecord(1, 3), std::vector<int>{1, 3, 999});
    expectErrorLine("\"Restaurant1_level_3\" has 3 values instead of 7");
    const int coinsBefore = coins();
    winLevel(1, 3, {300, 40, 6, 9});
    goNext();
    EXPECT_EQ(record(1, 3), (std::vector<int>{1, 2, 300, 40, 4, 6, 9}));
    EXPECT_EQ(starCounter(1, 2), 1);
    EXPECT_EQ(coins(), coinsBefore + 300);
}

struct ReplayCase {
    const char* name;
    Earned replay;
    // What the wallet and totals gain; the record after the replay.
    int coinsGained, gemsGained, xpGained, customersGained;
    // The complete record expected after the replay, which is the old one unchanged when the
    // replay brought no more stars.
    std::vector<int> recordAfter;
    // Expected values of the two star counters. The level stands in one of them at a time, so they
    // are 0 and 1 or 1 and 0.
    int twoStarLevels, threeStarLevels;
};

// GoogleTest finds this by its name and uses it to print the parameter in messages, where it would
// otherwise dump the struct's bytes.
void PrintTo(const ReplayCase& c, std::ostream* out) {
    *out << c.name;
}

class Replays : public GameWinTest, public testing::WithParamInterface<ReplayCase> {};

// The level was first won with 2 stars: [1, 2, 300, 40, 4, 6, 9].
TEST_P(Replays, OnlyMoreStarsReplaceTheRecordAndPayTheDifference) {
    const ReplayCase& c = GetParam();
    winLevel(1, 3, {300, 40, 6, 9});
    goNext();
    // Read after the first win has been paid, so the differences below belong to the replay alone.
    const int coinsBefore = coins();
    const int gemsBefore = gems();
    const int xpBefore = xp();

    winLevel(1, 3, c.replay);
    goNext();
    EXPECT_EQ(record(1, 3), c.recordAfter);
    EXPECT_EQ(starCounter(1, 2), c.twoStarLevels);
    EXPECT_EQ(starCounter(1, 3), c.threeStarLevels);
    // Still 1: a replay never counts the same level as completed twice.
    EXPECT_EQ(game::LevelsSet::getNbrCompletedLevelsPerRestaurant(world), 1);
    EXPECT_EQ(coins() - coinsBefore, c.coinsGained);
    EXPECT_EQ(gems() - gemsBefore, c.gemsGained);
    EXPECT_EQ(xp() - xpBefore, c.xpGained);
    // The first win left totals of 6 customers, 300 coins and 4 gems, and the replay adds its
    // difference to them. A difference can be negative: 5 customers after 6 brings the total down
    // to 5.
    EXPECT_EQ(game::LevelsSet::getTotalCustomersServed(world), 6 + c.customersGained);
    EXPECT_EQ(game::GlobalFunctions::getTotalCoinsPerRestaurant(world), 300 + c.coinsGained);
    EXPECT_EQ(game::GlobalFunctions::getTotalGemsPerRestaurant(world), 4 + c.gemsGained);
}

// With three stars the replay pays the difference to the old record: 450 - 300 = 150 coins, 5 - 4
// = 1 gem, 60 - 40 = 20 XP and 5 - 6 = -1 customer. The 390 coins of the second case are more than
// 300 but stay below the 400 for a third star, so nothing is replaced or paid. The 150 coins of
// the last case earn one star and leave the better record alone.
INSTANTIATE_TEST_SUITE_P(
    AfterATwoStarWin, Replays,
    testing::Values(
        ReplayCase{"ThreeStars", {450, 60, 5, 8}, 150, 1, 20, -1, {1, 3, 450, 60, 5, 5, 8}, 0, 1},
        ReplayCase{"TwoStarsAgainWithMoreCoins",
                   {390, 90, 9, 12},
                   0,
                   0,
                   0,
                   0,
                   {1, 2, 300, 40, 4, 6, 9},
                   1,
                   0},
        ReplayCase{"OneStar", {150, 10, 2, 2}, 0, 0, 0, 0, {1, 2, 300, 40, 4, 6, 9}, 1, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameWinTest, DoublingBeforeGoingNextStoresAndPaysTheDoubledCoinsAndGems) {
    const int coinsBefore = coins();
    const int gemsBefore = gems();
    winLevel(1, 4, {450, 30, 5, 5});  // three stars: all 5 gems
    bool asked = false;
    // Stands in for the video and answers at once through the callback. False means that no reward
    // was earned, so coins, button and video count must all stay as they were.
    popup().showRewardedInterstitial = [&](const std::function<void(bool)>& done) {
        asked = true;
        done(false);  // closed before the reward
    };
    ASSERT_TRUE(run.tap(kDouble));
    EXPECT_TRUE(asked);
    EXPECT_EQ(GameSetting::Current_Coins, 450);
    EXPECT_TRUE(object(kDouble).activeSelf());
    EXPECT_EQ(game::GlobalFunctions::GetDoubleCoinsVideo(world), 0) << "no video counted unpaid";

    popup().showRewardedInterstitial = [](const std::function<void(bool)>& done) {
        done(true);  // watched to the end
    };
    ASSERT_TRUE(run.tap(kDouble));
    EXPECT_EQ(label(popup().txtCoins), "900");
    EXPECT_EQ(label(popup().coinsLevel), "900");
    EXPECT_EQ(label(popup().txtGems), "10");
    // The button goes away once the reward is paid, so a win cannot be doubled twice.
    EXPECT_FALSE(object(kDouble).activeSelf());
    EXPECT_EQ(game::GlobalFunctions::GetDoubleCoinsVideo(world), 1);
    goNext();
    // Only coins and gems are doubled, 450 to 900 and 5 to 10. Stars, XP, customers and dishes are
    // stored as played.
    EXPECT_EQ(record(1, 4), (std::vector<int>{1, 3, 900, 30, 10, 5, 5}));
    EXPECT_EQ(coins(), coinsBefore + 900);
    EXPECT_EQ(gems(), gemsBefore + 10);
    // After an even level the map opens the kitchen screen.
    EXPECT_NE(world.findObjectOfType<game::KitchenUpgrades>(), nullptr);
    EXPECT_EQ(world.findObjectOfType<game::InteriorUpgradesPopup>(), nullptr);
}

TEST_F(GameWinTest, WinningALastLevelUnlocksTheNextRestaurantAndTheMapAnnouncesIt) {
    prefs().setInt(game::keys::rating, 1);  // no rating prompt over the popup
    winLevel(2, 30, {300, 40, 6, 9});
    goNext();
    EXPECT_EQ(game::GlobalFunctions::getUnlockedRestaurant(world), 3);
    EXPECT_EQ(record(2, 30).size(), 7u);
    EXPECT_EQ(world.scenes().activeSceneName(), "Map");
    EXPECT_NE(world.findObjectOfType<game::UnlockRestaurantComplete>(), nullptr);
    // The announcement makes the new restaurant's first level the current one.
    EXPECT_EQ(game::LevelsSet::getCurrentRestaurant(world), 3);
    EXPECT_EQ(game::LevelsSet::getCurrentLevelRestaurant(world), 1);
    // Going next stores this key as 1, and the map removes it once it has made the announcement,
    // so the popup does not come again on the next visit.
    EXPECT_FALSE(prefs().hasKey(game::keys::newRestaurantUnlockedPopup));
    EXPECT_FALSE(prefs().hasKey(game::keys::showInteriorUpgrade));
}

// What the level's end stores reaches the file in one save, or none of it does: restaurant
// unlocking saves on its own, in the middle of it.
TEST_F(GameWinTest, GoingOnSavesTheLevelsEndWholeAtOnce) {
    prefs().setInt(game::keys::rating, 1);
    // One ordinary level and one last level, because they set different keys for the map: the
    // first asks for the kitchen screen, the second for the announcement of the new restaurant.
    for (const auto& [restaurant, level] : {std::pair{1, 4}, {2, 30}}) {
        SCOPED_TRACE(level);
        winLevel(restaurant, level, {300, 40, 6, 9});
        // Just the tap, without goNext: the file has to be read before the map starts and uses up
        // the keys checked below.
        ASSERT_TRUE(run.tap(kNext));
        // A second store opened on the same file sees what was really written, while prefs() would
        // also return values held in memory.
        const engine::PreferenceStore onDisk(prefs().file());
        EXPECT_EQ(onDisk.getIntArray(game::keys::levelRecord(restaurant, level)).size(), 7u);
        EXPECT_EQ(onDisk.getInt(game::keys::stars(restaurant, 2)), 1);
        EXPECT_EQ(onDisk.getInt(game::keys::restaurant(restaurant, game::keys::totalCoins)), 300);
        const bool lastLevel = level == 30;
        if (lastLevel) {
            EXPECT_EQ(onDisk.getInt(game::keys::unlockedRestaurant), 3);
        }
        EXPECT_EQ(onDisk.getInt(game::keys::newRestaurantUnlockedPopup), lastLevel ? 1 : 0);
        EXPECT_EQ(onDisk.getInt(game::keys::showKitchenUpgrade), lastLevel ? 0 : 1);
        EXPECT_FALSE(prefs().hasUnsavedChanges());
        // Finishes the change of scene before the next round opens another level.
        throughLoadScreen();
    }
}

// The game's end: there is no fifth restaurant to open or announce.
TEST_F(GameWinTest, WinningTheLastRestaurantsLastLevelOpensNothingMore) {
    prefs().setInt(game::keys::rating, 1);
    // All four restaurants are open already, so a further unlock would show as a 5 here.
    prefs().setInt(game::keys::unlockedRestaurant, 4);
    winLevel(4, 30, {300, 40, 6, 9});
    goNext();
    EXPECT_EQ(world.scenes().activeSceneName(), "Map");
    EXPECT_EQ(game::GlobalFunctions::getUnlockedRestaurant(world), 4);
    // There is no level 31 to move on to, so the current level stays 30.
    EXPECT_EQ(game::LevelsSet::getCurrentLevelRestaurant(world), 30);
    EXPECT_EQ(world.findObjectOfType<game::UnlockRestaurantComplete>(), nullptr);
    EXPECT_EQ(record(4, 30).size(), 7u);
}

TEST_F(GameWinTest, TheVeryFirstLevelGoesStraightOnToTheSecondAndReplayPlaysTheSameAgain) {
    winLevel(1, 1, {GameSetting::STAR1 + 0, 5, 2, 2});
    ASSERT_TRUE(run.tap(kReplay));
    throughLoadScreen();
    EXPECT_EQ(world.scenes().activeSceneName(), "Restaurant1");
    EXPECT_EQ(GameSetting::currentLevel, 1);
    EXPECT_TRUE(record(1, 1).empty());  // a replay stores nothing

    // The level has to be won again because the replay dropped the first win. This time going next
    // stores it and leads to level 2 in the same restaurant scene instead of the map.
    winLevel(1, 1, {GameSetting::STAR1, 5, 2, 2});
    goNext();
    EXPECT_EQ(world.scenes().activeSceneName(), "Restaurant1");
    EXPECT_EQ(GameSetting::currentLevel, 2);
    EXPECT_EQ(game::LevelsSet::getCurrentLevelRestaurant(world), 2);
    EXPECT_EQ(record(1, 1).size(), 7u);
    EXPECT_FALSE(prefs().hasKey(game::keys::showInteriorUpgrade));  // no map on the way
}

TEST_F(GameWinTest, TheRatingPromptComesEveryFifthLevelUntilItIsAnswered) {
    winLevel(1, 4, {300, 0, 1, 1});
    EXPECT_EQ(world.find("Canvas/RateUs"), nullptr);

    winLevel(1, 5, {300, 0, 1, 1});
    run.frames(1);
    ASSERT_NE(world.find("Canvas/RateUs"), nullptr);
    ASSERT_TRUE(run.tap("Canvas/RateUs/Later"));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find("Canvas/RateUs"), nullptr);
    // Putting the prompt off stores nothing, which is why the next win of a fifth level asks
    // again. Rating stores 1 and ends the prompts.
    EXPECT_FALSE(prefs().hasKey(game::keys::rating));

    winLevel(1, 5, {300, 0, 1, 1});
    ASSERT_TRUE(run.tap("Canvas/RateUs/Rate"));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find("Canvas/RateUs"), nullptr);
    EXPECT_EQ(prefs().getInt(game::keys::rating), 1);

    winLevel(1, 5, {300, 0, 1, 1});
    EXPECT_EQ(world.find("Canvas/RateUs"), nullptr);
}

struct StarCase {
    int coins;
    int stars;
    int gems;
};

void PrintTo(const StarCase& c, std::ostream* out) {
    *out << c.coins << " coins";
}

class StarsShown : public GameWinTest, public testing::WithParamInterface<StarCase> {
protected:
    // Reads the three stars under the given banner, for example
    // "Canvas/PreWin/Banner/Socket2/Star2". A star counts as shown only if its parents are active
    // too, so a hidden banner gives three times false.
    std::vector<bool> shown(const char* stars) {
        std::vector<bool> out;
        for (int i = 1; i <= 3; ++i) {
            const std::string path =
                std::string(stars) + "/Socket" + std::to_string(i) + "/Star" + std::to_string(i);
            out.push_back(object(path).activeInHierarchy());
        }
        return out;
    }
    // The expected picture, filled from the first star without gaps: 2 gives true, true, false.
    static std::vector<bool> firstOf(int count) {
        std::vector<bool> out(3, false);
        for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = true;
        return out;
    }
};

// The banner and the popup show the stars earned, one after another, also on a frozen clock.
TEST_P(StarsShown, BannerAndPopupShowTheStarsEarnedOneAfterAnother) {
    const StarCase& c = GetParam();
    openLevel(1, 3);
    closeMission();
    GameSetting::Current_Coins = c.coins;
    manager()->showGameWinPopup();
    // Looks a tenth of a second before the banner ends. The 0.2 seconds below then lead to a tenth
    // after it, when the popup is open.
    run.seconds(game::RestaurantManager::kBannerSeconds - 0.1);
    EXPECT_EQ(shown("Canvas/PreWin/Banner"), firstOf(c.stars));
    run.seconds(0.2);
    ASSERT_TRUE(object(kPopup).activeSelf());

    // With scaled time at zero the remaining stars can appear only if their gaps are measured in
    // unscaled time.
    world.time().setTimeScale(0.0f);
    EXPECT_EQ(shown("Canvas/GameWin/Window/Banner"), firstOf(1));
    run.seconds(GameWin::kStarGapSeconds + 0.05);
    // After one gap a second star is there if it was earned. A one-star win stays at one.
    EXPECT_EQ(shown("Canvas/GameWin/Window/Banner"), firstOf(std::min(c.stars, 2)));
    run.seconds(GameWin::kStarGapSeconds + 0.05);
    EXPECT_EQ(shown("Canvas/GameWin/Window/Banner"), firstOf(c.stars));
    EXPECT_EQ(GameSetting::Current_Stars, c.stars);
    EXPECT_EQ(GameSetting::Current_Gems, c.gems);
}

// The coins sit on the edges of the thresholds: 100 is the least for one star, 399 the most for
// two and 400 the least for three. Each star short of three costs one of the 5 gems.
INSTANTIATE_TEST_SUITE_P(ByCoins, StarsShown,
                         testing::Values(StarCase{100, 1, 3}, StarCase{399, 2, 4},
                                         StarCase{400, 3, 5}),
                         [](const auto& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, which the three star counts are.
                             return std::to_string(param.param.stars) + "Stars";
                         });

TEST_F(GameWinTest, TheOfferComesOnlyPastLevelFiveAndNeverOnceMarked) {
    // An empty template is enough, since the test asks only whether an object of that name appears
    // under the canvas.
    world.resources().registerTemplate("Game/TestOffer", [](engine::GameObject&) {});
    winLevel(1, 5, {300, 0, 1, 1});
    popup().IapPromoPopup = "Game/TestOffer";
    for (int i = 0; i < 20; ++i) popup().showPromoIap();
    EXPECT_EQ(world.find("Canvas/TestOffer"), nullptr);

    prefs().setInt(game::keys::rating, 1);  // keeps the prompt away
    levelRecord(1, 6).star1 = 100;
    winLevel(1, 6, {300, 0, 1, 1});
    // Set again after every win, because the newly opened level has a popup of its own.
    popup().IapPromoPopup = "Game/TestOffer";
    for (int i = 0; i < 20; ++i) popup().showPromoIap();
    // All 20 tries fail with a chance of 0.7 to the power of 20, about 0.0008.
    EXPECT_NE(world.find("Canvas/TestOffer"), nullptr);  // 0.3 a time: 20 tries all but surely

    winLevel(1, 6, {300, 0, 1, 1});
    // Marked after the popup has opened and before the tries, so showPromoIap has to look at the
    // key when it is called.
    prefs().setInt(game::keys::winPromoIap, 1);
    popup().IapPromoPopup = "Game/TestOffer";
    for (int i = 0; i < 20; ++i) popup().showPromoIap();
    EXPECT_EQ(world.find("Canvas/TestOffer"), nullptr);
}

}  // namespace
