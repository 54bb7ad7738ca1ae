/*
 * Plays short campaigns from a fresh store and checks the report against the store and the wallet.
 * The fixture's play() takes an upgrade policy and a number of attempts; one test follows what the
 * bot buys and claims between levels, another has it buy nothing so that the coins can be summed
 * exactly. The last test needs no world and checks the JSON of a single attempt.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Campaign.h"
#include "game/achievements/Achievements.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "support/LevelSceneTest.h"

namespace {

class CampaignTest : public testing_support::LevelSceneTest {
protected:
    // The attempt count cuts the campaign short, which is why a report can hold all its attempts
    // and still not be finished.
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
        // Adds 1 for a win and 0 for a loss, so after a lost attempt the same level is expected
        // again and one failure does not upset every later check.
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
        // An entry is a key, a space and a number, as in "Tables_2 1", whose key is "Tables_2".
        const std::string key = bought.substr(0, bought.find(' '));
        EXPECT_TRUE(key.ends_with("Upgrade")) << bought << ": only kitchen upgrades there";
        // Kitchen upgrades start at 1, as the test without upgrades shows, so one that was bought
        // stands at 2 or more. The store is read after the whole run, when a later visit may have
        // raised it further.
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
    // If the wallet held 1000 after level 1 and level 2 paid 300, anything below 1300 proves
    // spending. Claimed achievements add coins too, so the purchases must outweigh those.
    EXPECT_LT(second.walletCoins, report.attempts[0].walletCoins + second.coins);
    EXPECT_EQ(game::GlobalFunctions::GetCoins(world), report.attempts.back().walletCoins);
}

TEST_F(CampaignTest, APlayerWhoNeverUpgradesBuysNothingAndKeepsEveryCoin) {
    const int startCoins = game::GlobalFunctions::GetCoins(world);
    const app::CampaignReport report = play(game::UpgradePolicy::None, 3);
    ASSERT_EQ(report.attempts.size(), 3u) << report.stoppedBecause;
    int paid = 0;
    for (const app::CampaignAttempt& attempt : report.attempts) {
        EXPECT_TRUE(attempt.upgrades.empty());
        paid += attempt.coins;
        // Claimed rewards reach the wallet beside the level's own coins, so they have to be added
        // for the exact sum below.
        for (int claimed : attempt.achievements) {
            paid += game::GameConstant::AchievementList.at(static_cast<std::size_t>(claimed))[0];
        }
    }
    EXPECT_EQ(report.attempts.back().walletCoins, startCoins + paid);
    for (std::string_view key : game::keys::kitchenUpgrades) {
        EXPECT_EQ(world.preferences()->getInt(key), 1) << key;
    }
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
    const std::string text = attempt.json();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Comparing parsed values ignores spacing and key order, so only names and contents are fixed
    // here.
    EXPECT_EQ(nlohmann::json::parse(text),
              nlohmann::json::parse(R"({"restaurant":2,"level":7,"attempt":3,"result":"won",
                  "stars":2,"coins":310,"gems":4,"walletCoins":1200,"walletGems":30,
                  "upgrades":["Tables_2 1"],"achievements":[0,11]})"));
}

}  // namespace
