#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Campaign.h"
#include "game/achievements/Achievements.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/rewards/DailyRewardTable.h"
#include "game/wheel/WheelSpinCost.h"
#include "support/LevelSceneTest.h"

namespace {

class CampaignTest : public testing_support::LevelSceneTest {
protected:
    app::CampaignReport play(game::UpgradePolicy policy, int attempts) {
        app::CampaignSettings settings;
        settings.policy = policy;
        settings.attemptsToPlay = attempts;
        return app::playCampaign(world, settings);
    }
};

// From a fresh store through the map: level 1 goes straight on to level 2, the map then opens
// the kitchen screen, where the bot buys what 800 starting coins cover, and the interior screen
// after level 3.
TEST_F(CampaignTest, AFreshGameGoesThroughTheMapAndBuysWhatTheWalletCovers) {
    const app::CampaignReport report = play(game::UpgradePolicy::Balanced, 4);
    ASSERT_EQ(report.attempts.size(), 4u) << report.stoppedBecause;
    EXPECT_FALSE(report.finished);
    int level = 1;
    for (const app::CampaignAttempt& attempt : report.attempts) {
        EXPECT_EQ(attempt.restaurant, 1);
        EXPECT_EQ(attempt.level, level) << "every level in order, each won at once";
        EXPECT_TRUE(attempt.won);
        EXPECT_GT(attempt.coins, 0);
        level += attempt.won;
    }
    EXPECT_TRUE(report.attempts[0].upgrades.empty()) << "no map between the first two levels";
    // The first map's warning sign: achievement 0, reached at once, claimed there.
    EXPECT_TRUE(report.attempts[0].achievements.empty());
    EXPECT_EQ(report.attempts[1].achievements, std::vector<int>{0});
    EXPECT_EQ(world.preferences()->getInt(game::keys::achievement(0)),
              game::Achievements::kClaimedState);
    EXPECT_EQ(report.achievementsClaimed(), 1);
    EXPECT_EQ(nlohmann::json::parse(report.summaryJson({}))["achievementsClaimed"], 1);
    const std::vector<std::string>& kitchen = report.attempts[1].upgrades;
    ASSERT_FALSE(kitchen.empty()) << "the kitchen screen after level 2";
    for (const std::string& bought : kitchen) {
        const std::string key = bought.substr(0, bought.find(' '));
        EXPECT_TRUE(key.ends_with("Upgrade")) << bought << ": only kitchen upgrades there";
        EXPECT_GE(world.preferences()->getInt(key), 2) << bought;
    }
    for (const std::string& bought : report.attempts[2].upgrades) {
        EXPECT_TRUE(bought.starts_with("Aquarium_1") || bought.starts_with("TV_1") ||
                    bought.starts_with("Tables_1") || bought.starts_with("Plants_1"))
            << bought << ": only the interior after level 3";
    }
    // What was bought was paid: the wallet after level 2 is below what levels paid on top of
    // the start.
    const app::CampaignAttempt& second = report.attempts[1];
    EXPECT_LT(second.walletCoins, report.attempts[0].walletCoins + second.coins);
    EXPECT_EQ(game::GlobalFunctions::GetCoins(world), report.attempts.back().walletCoins);
}

// Every coin the report says was paid: the levels', the achievements', the wheel's and the
// daily calendar's.
int coinsPaid(const app::CampaignReport& report) {
    int paid = report.wheelPaid().coins + report.dailyRewards.coins;
    for (const app::CampaignAttempt& attempt : report.attempts) {
        paid += attempt.coins;
        for (int claimed : attempt.achievements) {
            paid += game::GameConstant::AchievementList.at(static_cast<std::size_t>(claimed))[0];
        }
    }
    return paid;
}

TEST_F(CampaignTest, APlayerWhoNeverUpgradesBuysNothingAndKeepsEveryCoin) {
    const int startCoins = game::GlobalFunctions::GetCoins(world);
    const app::CampaignReport report = play(game::UpgradePolicy::None, 3);
    ASSERT_EQ(report.attempts.size(), 3u) << report.stoppedBecause;
    for (const app::CampaignAttempt& attempt : report.attempts) {
        EXPECT_TRUE(attempt.upgrades.empty());
    }
    EXPECT_EQ(report.attempts.back().walletCoins, startCoins + coinsPaid(report));
    for (std::string_view key : game::keys::kitchenUpgrades) {
        EXPECT_EQ(world.preferences()->getInt(key), 1) << key;
    }
}

int boostersInStock(engine::World& world) {
    int count = 0;
    for (std::string_view booster : game::keys::boosters) {
        count += world.preferences()->getInt(booster);
    }
    return count;
}

// The map after level 2 is the first the player looks at: today's free spin is taken there and
// what it paid is counted.
TEST_F(CampaignTest, TheFortuneWheelIsSpunWhileASpinIsFreeAndItsPrizeCounted) {
    const int boostersBefore = boostersInStock(world);
    const app::CampaignReport report = play(game::UpgradePolicy::None, 2);
    ASSERT_EQ(report.attempts.size(), 2u) << report.stoppedBecause;
    EXPECT_TRUE(report.attempts[0].wheelPrizes.empty());
    ASSERT_EQ(report.attempts[1].wheelPrizes.size(), 1u);
    EXPECT_FALSE(game::wheelSpinCost::freeSpinWaits(world));
    const app::CampaignReport::WheelTotals wheel = report.wheelPaid();
    EXPECT_EQ(wheel.spins, 1);
    EXPECT_EQ(boostersInStock(world), boostersBefore + wheel.boosters);
    const nlohmann::json summary = nlohmann::json::parse(report.summaryJson({}))["wheel"];
    EXPECT_EQ(summary["spins"], 1);
    EXPECT_EQ(summary["coins"], wheel.coins);
    EXPECT_EQ(summary["gems"], wheel.gems);
    EXPECT_EQ(summary["boosters"], wheel.boosters);
}

// Arriving at level 5 the map opens the daily calendar: the bot claims day 1, and the report
// counts what it paid.
TEST_F(CampaignTest, ClaimsTheDailyRewardTheCalendarOffersAndCountsIt) {
    const int startCoins = game::GlobalFunctions::GetCoins(world);
    const app::CampaignReport report = play(game::UpgradePolicy::None, 5);
    ASSERT_EQ(report.attempts.size(), 5u) << report.stoppedBecause;
    const game::Reward& dayOne = game::DailyRewardTable::instance->rewards.at(0);
    EXPECT_EQ(report.dailyRewards.claimed, 1);
    EXPECT_EQ(report.dailyRewards.coins, dayOne.reward);
    EXPECT_EQ(report.dailyRewards.gems, dayOne.gemReward);
    EXPECT_EQ(world.preferences()->getInt(game::keys::lastReward), 1);
    const nlohmann::json summary = nlohmann::json::parse(report.summaryJson({}));
    EXPECT_EQ(summary["dailyRewards"]["claimed"], 1);
    EXPECT_EQ(summary["dailyRewards"]["coins"], dayOne.reward);
    // The wallet holds the day's coins beside everything else paid.
    EXPECT_EQ(report.attempts.back().walletCoins, startCoins + coinsPaid(report));
}

TEST(CampaignAttempt, IsOneLineOfJson) {
    app::CampaignAttempt attempt;
    attempt.restaurant = 2;
    attempt.level = 7;
    attempt.attempt = 3;
    attempt.won = true;
    attempt.stars = 2;
    attempt.coins = 310;
    attempt.gems = 4;
    attempt.walletCoins = 1200;
    attempt.walletGems = 30;
    attempt.upgrades = {"Tables_2 1"};
    attempt.achievements = {0, 11};
    attempt.wheelPrizes = {"4"};
    const std::string text = attempt.json();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(text),
              nlohmann::json::parse(R"({"restaurant":2,"level":7,"attempt":3,"result":"won",
                  "stars":2,"coins":310,"gems":4,"walletCoins":1200,"walletGems":30,
                  "upgrades":["Tables_2 1"],"achievements":[0,11],"wheelPrizes":["4"]})"));
}

}  // namespace
