/*
 * Pins the game's balance tables and display texts to known values and checks the relations
 * between them, such as one unlock price per restaurant after the first. Nearly all the tests only
 * read constants. The last one replaces the text settings shared through GameConstant, so it has
 * to put the earlier ones back before it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string_view>

#include "game/core/GameConstant.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Gt;

TEST(GameConstantTest, UnlockPricesStartAtRestaurantTwoAndRiseWithEachRestaurant) {
    const auto& prices = GameConstant::RestaurantUnlockPrice;
    // Row 0 belongs to restaurant 2, so four restaurants need three rows. The assertion stops the
    // test here because front() and back() must not be called on an empty table.
    ASSERT_EQ(prices.size(), static_cast<std::size_t>(GameConstant::RestaurantsNumber - 1));
    EXPECT_THAT(prices.front(), ElementsAre(5000, 400));   // restaurant 2
    EXPECT_THAT(prices.back(), ElementsAre(25000, 1200));  // restaurant 4
    // Starts at 1 because each row is compared with the one before it. Coins and gems must both
    // rise strictly; an equal price fails.
    for (std::size_t row = 1; row < prices.size(); ++row) {
        EXPECT_GT(prices[row][0], prices[row - 1][0]) << "coins of row " << row;
        EXPECT_GT(prices[row][1], prices[row - 1][1]) << "gems of row " << row;
    }
}

TEST(GameConstantTest, MapStripIsAsLongAsEveryRestaurantsLevelSeries) {
    EXPECT_EQ(GameConstant::RESTAURANT_MAX_LEVELS_OVERALL, 30);
    EXPECT_THAT(GameConstant::RESTAURANT_MAX_LEVELS,
                Each(GameConstant::RESTAURANT_MAX_LEVELS_OVERALL));
}

TEST(GameConstantTest, ComboCompletesAtSixDishesAndPaysSixCoins) {
    EXPECT_EQ(GameConstant::comboMaxMultiplier, 6);
    EXPECT_EQ(GameConstant::comboMaxMultiplierGold, 6);
    // The per-dish combo coins start at a count of 3, so they must come before completion.
    EXPECT_GT(GameConstant::comboMaxMultiplier, 3);
}

TEST(GameConstantTest, CustomerReleaseWindowIsANonEmptyHalfOpenRange) {
    // With equal bounds, a range that leaves out its upper end would hold no value, hence strictly
    // less.
    EXPECT_LT(GameConstant::customerInvokeTime, GameConstant::customerInvokeMaxTime);
}

TEST(GameConstantTest, AchievementRowsPayInCoinsGemsExperienceOrder) {
    const auto& rewards = GameConstant::AchievementList;
    // The columns are coins, gems, experience: row 0 pays 100 coins, 2 gems and 10 experience.
    EXPECT_THAT(rewards[0], ElementsAre(100, 2, 10));
    EXPECT_THAT(rewards[10], ElementsAre(1000, 15, 100));
    EXPECT_THAT(rewards[19], ElementsAre(700, 10, 90));
    EXPECT_THAT(rewards[23], ElementsAre(1000, 7, 100));
    for (const auto& row : rewards) EXPECT_THAT(row, Each(Gt(0)));
}

TEST(GameConstantTest, RestaurantNamesFollowRestaurantNumbers) {
    // The index is the restaurant number minus one, so index 2 is restaurant 3.
    EXPECT_EQ(GameConstant::RESTAURANT_NAME[0], "CRISPY RESTAURANT");
    EXPECT_EQ(GameConstant::RESTAURANT_NAME[2], "CHINESE RESTAURANT");
    EXPECT_EQ(GameConstant::RESTAURANT_NAME[3], "PANCAKES RESTAURANT");
    EXPECT_THAT(GameConstant::RESTAURANT_NAME, Each(EndsWith(" RESTAURANT")));
}

TEST(GameConstantTest, LoadingTipsAreFiveDistinctTexts) {
    const auto& tips = GameConstant::LoadingDescriptions;
    // The set merges equal texts, so one repeated tip among five would give a size of 4.
    EXPECT_EQ(std::set<std::string_view>(tips.begin(), tips.end()).size(), 5u);
    EXPECT_EQ(tips.front(), "Upgrade your Kitchen Appliances to cook more Food!");
    EXPECT_EQ(tips.back(), "Young Chef are you ready for a Cooking Sprint?");
}

TEST(GameConstantTest, OfferChancesAreProbabilities) {
    for (const double chance :
         {GameConstant::winIapChance, GameConstant::mapIapChance, GameConstant::mapKitchenIapChance,
          GameConstant::mapWeekendIapChance, GameConstant::mapMasterChefIapChance,
          GameConstant::cookieChance}) {
        // Both ends are excluded, since a chance of 0 or 1 would make the outcome certain.
        EXPECT_GT(chance, 0.0);
        EXPECT_LT(chance, 1.0);
    }
}

TEST(GameConstantTest, PublishesTheTextSettingsItIsGiven) {
    // Kept as a copy, so that setText below cannot change it.
    const TextSettings before = GameConstant::text();
    TextSettings settings;
    settings.RATING_LINK = "https://example.test/rate";
    settings.IAP_FORTUNE_WHEEL = "test.wheel";

    GameConstant::setText(settings);
    // EXPECT rather than ASSERT lets a failing test still reach the restoring call below.
    EXPECT_EQ(GameConstant::text(), settings);

    GameConstant::setText(before);
}

}  // namespace
}  // namespace game
