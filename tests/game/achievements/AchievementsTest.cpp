/*
 * Runs the achievements on the map scene: what the store holds when the map opens decides which
 * are reached, and the list then lets the player claim them. Tests write preferences first and
 * call openMap afterwards, because opening the map is what evaluates them. State is read back from
 * the same preferences, while the warning sign, the row buttons and the flying rewards are read
 * from the scene. A parameterised suite covers the conditions, and a longer test buys real
 * interior upgrades to reach one of them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../map/MapFixture.h"
#include "game/achievements/AchievementRules.h"
#include "game/achievements/AchievementWarning.h"
#include "game/achievements/Achievements.h"
#include "game/core/GameConstant.h"
#include "game/map/TopMenuMap.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/templates/InteriorUpgradeTemplate.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/StarEffect.h"

namespace {

using game::Achievements;
using game::GlobalFunctions;
using testing_support::mustFind;

constexpr const char* kSign = "Canvas/AchievementsButton/WarningSign";
constexpr const char* kList = "Canvas/Achievements/Panel/Grid/";

std::string row(int index) {
    return kList + game::keys::achievement(index);
}

class AchievementsTest : public map_test::MapTest {
protected:
    // Gives a number even where nothing was stored, so tests that need to know an achievement was
    // left untouched ask hasKey instead.
    int state(int index) { return prefs().getInt(game::keys::achievement(index)); }

    // The one button of the row that is shown.
    std::string shownButton(int index) {
        // Joins the names of all active buttons. A row showing two at once gives a longer string
        // and one showing none gives an empty string, so comparing with a single name also proves
        // the others are hidden.
        std::string shown;
        for (const char* button :
             {Achievements::kClaimOff, Achievements::kClaim, Achievements::kClaimed}) {
            if (mustFind(world, row(index) + "/" + button).activeSelf()) shown += button;
        }
        return shown;
    }

    void openList() {
        // A failed ASSERT here only leaves this helper; the calling test carries on.
        ASSERT_TRUE(run.tap("Canvas/AchievementsButton"));
        // Lets the popup finish opening before the rows are read or tapped.
        run.seconds(game::PopupPresenter::kOpenSeconds);
    }

    // The target of each reward flying under the canvas, in the order they were started.
    std::vector<std::pair<std::string, const engine::GameObject*>> flights() {
        std::vector<std::pair<std::string, const engine::GameObject*>> found;
        const engine::GameObject& canvas = mustFind(world, game::names::canvas);
        for (std::size_t i = 0; i < canvas.childCount(); ++i) {
            const engine::GameObject& child = canvas.child(i);
            // The canvas also holds objects without children, and child(0) below needs one.
            if (child.childCount() == 0) continue;
            // A reward is recognised by the StarEffect on its first child. The name comes from the
            // parent and the target from the effect.
            if (const auto* star = child.child(0).getComponent<game::StarEffect>()) {
                found.emplace_back(child.name(), star->_target.get());
            }
        }
        return found;
    }
};

TEST_F(AchievementsTest, FreshGameReachesTheFirstAndItsClaimPaysOnce) {
    openMap();
    EXPECT_TRUE(active(kSign)) << "level 1 of restaurant 1 is the current one at once";
    EXPECT_EQ(state(0), Achievements::kReachedState);
    for (int i = 1; i < game::kAchievementCount; ++i) {
        // An achievement that is not reached leaves no key behind, rather than a stored zero.
        EXPECT_FALSE(prefs().hasKey(game::keys::achievement(i))) << "achievement " << i;
    }

    openList();
    EXPECT_FALSE(active(kSign)) << "the button takes the sign down";
    EXPECT_EQ(shownButton(0), Achievements::kClaim);
    EXPECT_EQ(shownButton(1), Achievements::kClaimOff);
    EXPECT_EQ(component<engine::Label>(row(0) + "/" + Achievements::kCoinsText).text, "100");
    EXPECT_EQ(component<engine::Label>(row(0) + "/" + Achievements::kGemsText).text, "2");
    EXPECT_EQ(component<engine::Label>(row(0) + "/" + Achievements::kXpValue).text, "10");

    // Read before the claim so that the checks below measure what it adds, whatever a fresh game
    // starts with.
    const int coins = GlobalFunctions::GetCoins(world);
    const int gems = GlobalFunctions::GetGems(world);
    const int xp = GlobalFunctions::GetGameXP(world);
    ASSERT_TRUE(run.tap(row(0) + "/" + Achievements::kClaim));
    EXPECT_EQ(state(0), Achievements::kClaimedState);
    EXPECT_EQ(GlobalFunctions::GetCoins(world), coins + 100);
    EXPECT_EQ(GlobalFunctions::GetGems(world), gems + 2);
    EXPECT_EQ(GlobalFunctions::GetGameXP(world), xp + 10);
    EXPECT_EQ(shownButton(0), Achievements::kClaimed);

    // The expected targets are the icons in the top bar itself. They are compared by address, so a
    // reward flying to some other object of the same name would fail.
    const engine::GameObject& bar = game::TopMenuMap::instance->gameObject();
    const auto icon = [&](const char* counter) {
        return &mustFind(bar, game::TopMenuMap::iconPath(counter));
    };
    const std::vector<std::pair<std::string, const engine::GameObject*>> expected{
        {"CoinEffect", icon(game::TopMenuMap::kCoins)},
        {"XpEffect", icon(game::TopMenuMap::kXp)},
        {"GemsEffect", icon(game::TopMenuMap::kGems)}};
    // Order counts as well: coins, then experience, then gems. The flights are read straight after
    // the tap, with no time run in between.
    EXPECT_EQ(flights(), expected);

    // The tap's own result is left unchecked; what matters is that the coins stay at one payment
    // of 100.
    run.tap(row(0) + "/" + Achievements::kClaimed);
    EXPECT_EQ(GlobalFunctions::GetCoins(world), coins + 100) << "a claimed row pays no more";
    // Opening the map again evaluates the achievements a second time, with the condition for the
    // first still met.
    openMap();
    EXPECT_EQ(state(0), Achievements::kClaimedState) << "a later evaluation leaves it claimed";
    EXPECT_FALSE(active(kSign)) << "nothing else waits";
}

TEST_F(AchievementsTest, TheListCloses) {
    openMap();
    openList();
    ASSERT_TRUE(run.tap(std::string("Canvas/Achievements/Panel/") + Achievements::kClose));
    // The small extra time takes the check past the end of the closing animation, after which the
    // popup must be gone from the scene.
    run.seconds(game::PopupPresenter::kCloseSeconds + 0.05);
    EXPECT_EQ(world.find("Canvas/Achievements"), nullptr);
}

// What the store holds before the map opens, and which achievements are reached then.
struct Reached {
    const char* name;
    std::vector<std::pair<std::string, int>> stored;
    std::vector<int> reached;  // besides achievement 0, which a fresh game always reaches
};

// Used by googletest when it prints a parameter, and by PrintToStringParamName to name each case.
// The names therefore have to be unique and made of letters, digits or underscores.
void PrintTo(const Reached& c, std::ostream* out) {
    *out << c.name;
}

class AchievementConditions : public AchievementsTest,
                              public testing::WithParamInterface<Reached> {};

TEST_P(AchievementConditions, ReachExactlyTheirAchievements) {
    // Stored before the map opens, since the evaluation happens then.
    for (const auto& [key, value] : GetParam().stored) prefs().setInt(key, value);
    openMap();
    std::vector<int> reached;
    // Starts at 1 because achievement 0 is reached in a fresh game anyway. Indices are collected
    // in ascending order, so the lists in the cases must be ascending too.
    for (int i = 1; i < game::kAchievementCount; ++i) {
        if (state(i) == Achievements::kReachedState) reached.push_back(i);
    }
    EXPECT_EQ(reached, GetParam().reached);
}

using game::keys::restaurant;
using game::keys::totalCoins;
using game::keys::totalCustomers;
using game::keys::totalDishes;
using game::keys::totalGems;

// Several cases come in pairs around a limit: 6000 coins reach 13 while 5999 stop at 12, and 12
// interior purchases in restaurant 2 reach 18 while 11 reach nothing. The restaurant 2 totals are
// large on purpose, to show that they do not count towards the achievements restaurant 1's totals
// reach. In the kitchen case, 14 for restaurant 3 reaches 22 while 13 for restaurant 1 adds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Map, AchievementConditions,
    testing::Values(
        Reached{"SixThousandCoins", {{restaurant(1, totalCoins), 6000}}, {11, 12, 13}},
        Reached{"OneCoinShortOfSixThousand", {{restaurant(1, totalCoins), 5999}}, {11, 12}},
        Reached{"RestaurantTwoTotalsCountForNone",
                {{restaurant(2, totalCoins), 9000},
                 {restaurant(2, totalGems), 500},
                 {restaurant(2, totalCustomers), 900},
                 {restaurant(2, totalDishes), 900},
                 {game::keys::currentRestaurant, 2}},
                {}},
        Reached{"RestaurantOneServing",
                {{restaurant(1, totalCustomers), 200}, {restaurant(1, totalDishes), 650}},
                {4, 5, 7, 8, 9}},
        Reached{"LevelTenOfRestaurantOne", {{game::keys::currentRestaurantLevel, 10}}, {1}},
        Reached{"RestaurantTwoInteriorComplete",
                {{game::keys::maxInteriorUpgrades(2), 12}, {game::keys::currentRestaurant, 2}},
                {18}},
        Reached{"InteriorOnePurchaseShort", {{game::keys::maxInteriorUpgrades(2), 11}}, {}},
        Reached{"KitchenCountsMustBeEqual",
                {{game::keys::maxKitchenUpgrades(3), 14}, {game::keys::maxKitchenUpgrades(1), 13}},
                {22}},
        Reached{"AllRestaurantsOpen", {{game::keys::unlockedRestaurant, 4}}, {10}},
        Reached{"FirstPurchase", {{game::keys::firstIapPurchase, 1}}, {23}}),
    testing::PrintToStringParamName());

TEST_F(AchievementsTest, RestaurantTwosTwelveInteriorPurchasesReachItsAchievementNextTime) {
    game::registerInteriorUpgradeTemplate(world);  // the real popup, not the map's stand-in
    prefs().setInt(game::keys::currentRestaurant, 2);
    // Large amounts, so that the twelve purchases are not stopped by their price.
    prefs().setInt(game::keys::globalCoins, 1000000);
    prefs().setInt(game::keys::globalGems, 10000);
    openMap();
    GlobalFunctions::openPopup(world, game::names::interiorUpgradePopup);
    const std::string area = "Canvas/InteriorUpgradePopup/Panel/UpgradeArea/";
    for (int purchase = 1; purchase <= 12; ++purchase) {
        // Gives the popup time before each purchase, not just after it first opens.
        run.seconds(game::PopupPresenter::kOpenSeconds);
        // The level-ups the purchases' experience brings are answered at once.
        while (engine::GameObject* levelUp = world.find("Canvas/LevelUp")) {
            world.destroy(*levelUp);
            // A frame runs after each removal and the search is repeated, so several level-ups in
            // a row are cleared before the next button is tapped.
            run.frames(1);
        }
        bool bought = false;
        for (std::string_view item : game::keys::interiorItems) {
            const int level = prefs().getInt(game::keys::interior(item, 2));
            // Items at their top level are passed over, so each round buys one level of the first
            // item that still has one. The items are thus filled one after another.
            if (level >= game::GameConstant::maxInteriorUpgradeLevelPerItem) continue;
            ASSERT_TRUE(run.tap(area + game::InteriorUpgrades::levelPath(2, item, level) +
                                "/UpgradeButton"))
                << "purchase " << purchase << ": " << item;
            bought = true;
            break;
        }
        // Fails if every item is full before the twelfth purchase, which would otherwise go
        // unnoticed.
        ASSERT_TRUE(bought);
        EXPECT_EQ(prefs().getInt(game::keys::maxInteriorUpgrades(2)), purchase);
        // Holds even after the twelfth purchase: the count is complete by then, but the
        // achievement waits for the map to open again.
        EXPECT_FALSE(prefs().hasKey(game::keys::achievement(18))) << "only at an evaluation";
    }
    openMap();
    EXPECT_EQ(state(18), Achievements::kReachedState);
    EXPECT_FALSE(prefs().hasKey(game::keys::achievement(17))) << "restaurant 1's stays open";
}

TEST_F(AchievementsTest, ClaimedAndUnreachedLeaveTheSignDown) {
    // Without this the fresh game would reach achievement 0 and put the sign up, hiding what the
    // test is about.
    prefs().setInt(game::keys::achievement(0), Achievements::kClaimedState);
    prefs().setInt(game::keys::restaurant(1, game::keys::totalGems), 20);
    prefs().setInt(game::keys::achievement(14), Achievements::kClaimedState);
    openMap();
    EXPECT_FALSE(active(kSign));
    EXPECT_EQ(state(14), Achievements::kClaimedState) << "a claimed one is never touched";
}

}  // namespace
