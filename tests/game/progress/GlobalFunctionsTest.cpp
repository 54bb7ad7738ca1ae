#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "ProgressWorld.h"
#include "game/core/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"

namespace {

using game::GlobalFunctions;
using testing_support::mustFind;

struct GlobalFunctionsTest : progress_test::ProgressWorld {};

// Coins and gems follow the same rules; each case runs on both.
struct Wallet {
    const char* key;
    void (*add)(engine::World&, int);
    void (*subtract)(engine::World&, int);
    int (*get)(engine::World&);
};
const Wallet kWallets[] = {{"GlobalCoins", GlobalFunctions::AddCoins,
                            GlobalFunctions::SubtractCoins, GlobalFunctions::GetCoins},
                           {"GlobalGems", GlobalFunctions::AddGems, GlobalFunctions::SubtractGems,
                            GlobalFunctions::GetGems}};

TEST_F(GlobalFunctionsTest, BalancesStopAtZeroAndAtTheTopOfTheIntRange) {
    const struct {
        int start;
        bool subtract;
        int amount;
        int expected;
    } cases[] = {
        {800, true, 900, 0},          {30, false, -50, 0},         {800, true, 800, 0},
        {800, true, 300, 500},        {5, true, -20, 25},          {10, false, INT_MAX, INT_MAX},
        {INT_MAX, false, 1, INT_MAX}, {7, true, INT_MIN, INT_MAX}, {0, false, INT_MIN, 0},
    };
    for (const Wallet& wallet : kWallets) {
        for (const auto& c : cases) {
            prefs().setInt(wallet.key, c.start);
            (c.subtract ? wallet.subtract : wallet.add)(world, c.amount);
            EXPECT_EQ(wallet.get(world), c.expected)
                << wallet.key << ": " << c.start << (c.subtract ? " - " : " + ") << c.amount;
        }
    }
}

TEST_F(GlobalFunctionsTest, ThresholdIsSixtyFiveTimesTheLevelSquared) {
    const struct {
        int level;
        int threshold;
    } cases[] = {
        {1, 65},     {2, 260},     {3, 585},        {4, 1040}, {10, 6500},
        {20, 26000}, {50, 162500}, {5748, INT_MAX},  // 65 x 5748 x 5748 is past the int range
        {0, 65},     {-3, 65}};
    for (const auto& c : cases) {
        prefs().setInt("Current_Player_XP_LEVEL", c.level);
        EXPECT_EQ(GlobalFunctions::ComputeExperiencePoints(world), c.threshold)
            << "level " << c.level;
    }
    EXPECT_EQ(prefs().getInt("Current_Player_XP_LEVEL"), 1) << "a level of 0 or less is made 1";
    for (int level = 1; level <= 5747; ++level) {
        prefs().setInt("Current_Player_XP_LEVEL", level);
        ASSERT_EQ(GlobalFunctions::ComputeExperiencePoints(world), 65 * level * level) << level;
    }
}

TEST_F(GlobalFunctionsTest, LevelRisesOnlyAboveTheThresholdAndByOneAtATime) {
    EXPECT_EQ(GlobalFunctions::GetGameXpText(world), "0/65") << "a new player";
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(world), 1);

    prefs().setInt("Current_Player_XP", 65);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(world), 1) << "65 is not above 65";
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 0);
    prefs().setInt("Current_Player_XP", 66);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(world), 2);
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 1);
    EXPECT_EQ(GlobalFunctions::GetGameXpText(world), "66/260");

    prefs().setInt("Current_Player_XP_LEVEL", 1);
    prefs().setInt("Current_Player_XP", 1000);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(world), 2);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(world), 3);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(world), 4);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(world), 4) << "1000 is not above 1040";
}

TEST_F(GlobalFunctionsTest, ExperienceAwayFromTheMapRaisesTheLevelAndLeavesTheAnnouncementWaiting) {
    GlobalFunctions::AddGameXP(world, 100);
    EXPECT_EQ(GlobalFunctions::GetGameXP(world), 100);
    EXPECT_EQ(prefs().getInt("Current_Player_XP_LEVEL"), 2);
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 1);
    GlobalFunctions::showLevelUp(world);
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 1) << "only the map announces";
    EXPECT_EQ(GlobalFunctions::GetCoins(world), 0) << "and only the announcement pays";

    GlobalFunctions::AddGameXP(world, -500);
    EXPECT_EQ(GlobalFunctions::GetGameXP(world), 0) << "the total never goes below 0";
    EXPECT_EQ(prefs().getInt("Current_Player_XP_LEVEL"), 2) << "and the level never goes down";
}

TEST_F(GlobalFunctionsTest, FormatAmountCutsDigitsIntoThousandsAndMillions) {
    const struct {
        int amount;
        const char* text;
    } cases[] = {{0, "0"},         {9999, "9999"},   {10000, "10K"},     {19999, "19K"},
                 {45678, "45K"},   {99998, "99K"},   {99999, "99999"},   {100000, "100K"},
                 {123456, "123K"}, {999998, "999K"}, {999999, "999999"}, {1000000, "1M"},
                 {2500000, "2M"},  {INT_MAX, "2M"},  {-20000, "-20000"}, {-5, "-5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalFunctions::FormatAmount(c.amount), c.text) << c.amount;
    }
}

TEST_F(GlobalFunctionsTest, UnlockingOnlyRaisesAndIsOnDiskAtOnce) {
    GlobalFunctions::UnlockRestaurant(world, 3);
    GlobalFunctions::UnlockRestaurant(world, 2);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(world), 3);
    GlobalFunctions::UnlockRestaurant(world, 5);  // the last level of restaurant 4
    reopenStore();
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(world), 5);
}

TEST_F(GlobalFunctionsTest, RestaurantTotalsBelongToTheCurrentRestaurantAndHaveNoFloor) {
    prefs().setInt("currentRestaurant", 2);
    GlobalFunctions::setTotalCoinsPerRestaurant(world, 500);
    GlobalFunctions::setTotalCoinsPerRestaurant(world, -120);
    GlobalFunctions::setTotalGemsPerRestaurant(world, -3);
    EXPECT_EQ(prefs().getInt("Restaurant2_totalCoins"), 380);
    EXPECT_EQ(prefs().getInt("Restaurant2_totalGems"), -3);
    EXPECT_EQ(GlobalFunctions::getTotalCoinsPerRestaurant(world), 380);
    prefs().setInt("currentRestaurant", 1);
    EXPECT_EQ(GlobalFunctions::getTotalGemsPerRestaurant(world), 0);
}

TEST_F(GlobalFunctionsTest, InGameCoinsHaveTheirOwnKeys) {
    GlobalFunctions::AddInGameCoins(world, 40);
    EXPECT_EQ(prefs().getInt("GameCoins"), 40);
    GlobalFunctions::ResetInGameCoins(world, 0);
    EXPECT_EQ(prefs().getInt("GameCoins"), 0);
    GlobalFunctions::SetInGameCoins(world, 75, 3, 2);
    EXPECT_EQ(prefs().getInt("GameCoinsLevel_3_restaurant_2"), 75);
    EXPECT_EQ(GlobalFunctions::GetInGameCoins(world, 3, 2), 75);
    EXPECT_EQ(GlobalFunctions::GetInGameCoins(world, 2, 3), 0);
}

TEST_F(GlobalFunctionsTest, LevelTypeShowsItsGoalIconAndHidesNone) {
    const char* icons[] = {"coinsIcon", "timerIcon", "noBurn", "noRun"};
    using Type = game::GameSetting::LevelType;
    const struct {
        Type type;
        int seconds;
        std::set<std::string> shown;
    } cases[] = {{Type::Customers, 0, {"coinsIcon"}}, {Type::Customers, 90, {}},
                 {Type::Timed, 90, {"timerIcon"}},    {Type::NoBurn, 0, {"noBurn"}},
                 {Type::NoBurn, 120, {"noBurn"}},     {Type::NoRun, 60, {"noRun"}}};
    for (const auto& c : cases) {
        engine::GameObject& holder = world.createObject("LevelType");
        for (const char* icon : icons) world.createObject(icon, &holder).setActive(false);
        game::GameSetting::levelType = c.type;
        game::GameSetting::TIME_LEVEL = c.seconds;
        GlobalFunctions::ShowLevelTypes(holder);
        for (const char* icon : icons) {
            EXPECT_EQ(mustFind(holder, icon).activeSelf(), c.shown.contains(icon))
                << icon << " for type " << static_cast<int>(c.type) << " with " << c.seconds
                << " s";
        }
    }

    engine::GameObject& holder = world.createObject("Shown");
    world.createObject("timerIcon", &holder);
    world.createObject("noBurn", &holder).setActive(false);
    game::GameSetting::levelType = game::GameSetting::LevelType::NoBurn;
    GlobalFunctions::ShowLevelTypes(holder);
    EXPECT_TRUE(mustFind(holder, "timerIcon").activeSelf()) << "an icon already shown stays";
    EXPECT_TRUE(mustFind(holder, "noBurn").activeSelf());
}

TEST_F(GlobalFunctionsTest, EffectsPlayAtTheStoredEffectsVolume) {
    startRun();
    auto* output = dynamic_cast<engine::SilentAudioOutput*>(&world.audio());
    ASSERT_NE(output, nullptr);
    prefs().setFloat("VolumeSound", 0.25f);
    game::GlobalFunctions::checkEnoughGems(world, 1);  // a passed check plays the gem sound
    ASSERT_EQ(output->voiceCount(), 1u);
    EXPECT_FLOAT_EQ(output->volumeOf(1), 0.25f);
}

}  // namespace
