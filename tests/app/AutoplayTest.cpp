/*
 * Checks the automatic player from three sides: the levels it plays in a live world, the JSON line
 * a result is written as, and the command line and application run that start it. The fixture's
 * play() runs a single level and returns its result, while tests about several levels, time limits
 * or refusals fill in the settings themselves. Outcomes are compared with the level records and
 * with the preference store, which the bot's play changes, so a test that counts coins reads its
 * starting values before it plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/store/PreferenceStore.h"
#include "game/achievements/AchievementRules.h"
#include "game/achievements/Achievements.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/rewards/DailyRewardTable.h"
#include "support/LevelSceneTest.h"
#include "support/QuietLogGuard.h"
#include "support/ScratchStore.h"

namespace {

using Strategy = game::LevelBot::Strategy;

class AutoplayTest : public testing_support::LevelSceneTest {
protected:
    // Plays exactly one level with a fixed seed, so a failing case can be repeated. A level that
    // is refused gives an empty list, which the size check turns into an exception instead of a
    // read from an empty vector.
    app::AutoplayResult play(int restaurant, int level, Strategy strategy = Strategy::Serve,
                             std::uint64_t seed = 1) {
        app::AutoplaySettings settings;
        settings.restaurant = restaurant;
        settings.level = level;
        settings.seed = seed;
        settings.bot.strategy = strategy;
        const std::vector<app::AutoplayResult> results = app::autoplay(world, settings);
        if (results.size() != 1) throw std::runtime_error("not one level played");
        return results.front();
    }
};

TEST_F(AutoplayTest, TheBotWinsTheFirstLevelOfEachRestaurant) {
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        const game::LevelDB record = levelRecord(restaurant, 1);
        const app::AutoplayResult result = play(restaurant, 1);
        EXPECT_TRUE(result.decided) << restaurant;
        EXPECT_TRUE(result.won) << restaurant;
        EXPECT_EQ(result.loseType, 0) << restaurant;
        // Reaching star1 coins goes together with the one star expected below; the record is read
        // from the level data, so rebalancing a level needs no change here.
        EXPECT_GE(result.coins, record.star1) << restaurant;
        EXPECT_GE(result.stars, 1) << restaurant;
        EXPECT_EQ(result.customersServed, record.customerNbr) << restaurant;
        EXPECT_EQ(result.customersLeftUnserved, 0) << restaurant;
        // Only a lower bound, at least one dish for each customer, while the count of customers
        // served has to match exactly.
        EXPECT_GE(result.dishesServed, record.customerNbr) << restaurant;
        EXPECT_EQ(result.foodBurned, 0) << restaurant;
        EXPECT_GT(result.simulatedSeconds, 0.0) << restaurant;
    }
}

// A timed level (R1 L6), one lost by burning food (R3 L7) and one lost by a customer leaving
// (R4 L9): the bot keeps to each rule and wins.
TEST_F(AutoplayTest, TheBotWinsLevelsWithAClockANoBurnAndANoRunRule) {
    const struct { int restaurant, level, levelType; } levels[] = {{1, 6, 2}, {3, 7, 3}, {4, 9, 4}};
    for (const auto& l : levels) {
        // Guards the table itself: should the level data change its type, the test stops here
        // instead of passing without having tried the rule it is about.
        ASSERT_EQ(levelRecord(l.restaurant, l.level).levelType, l.levelType);
        const app::AutoplayResult result = play(l.restaurant, l.level);
        EXPECT_TRUE(result.won) << l.restaurant << "/" << l.level;
        EXPECT_GE(result.coins, levelRecord(l.restaurant, l.level).star1)
            << l.restaurant << "/" << l.level;
        // Winning alone would not show which rule was kept, so the figure that belongs to the
        // level's rule is checked as well.
        if (l.levelType == 3) {
            EXPECT_EQ(result.foodBurned, 0);
        }
        if (l.levelType == 4) {
            EXPECT_EQ(result.customersLeftUnserved, 0);
        }
    }
}

// Every cup, pan and portion slot of a kitchen bought up to the top is in reach of the bot's
// taps: the first level and a late one of each restaurant are won.
TEST_F(AutoplayTest, TheBotWinsWithTheKitchenFullyUpgraded) {
    // Written before any level is played, since the kitchen has to be at its top when the level is
    // set up. All restaurants' upgrades are set at once, so the one store serves every case below.
    for (const std::string_view key : game::keys::kitchenUpgrades)
        world.preferences()->setInt(std::string(key), 3);
    const struct { int restaurant, level; } levels[] = {{1, 1}, {1, 30}, {2, 30}, {3, 30}, {4, 30}};
    for (const auto& l : levels) {
        const app::AutoplayResult result = play(l.restaurant, l.level);
        EXPECT_TRUE(result.won) << l.restaurant << "/" << l.level;
        EXPECT_GE(result.coins, levelRecord(l.restaurant, l.level).star1)
            << l.restaurant << "/" << l.level;
    }
}

TEST_F(AutoplayTest, ServingOnlyWrongPlatesLosesTheLevel) {
    // One case for each way of losing that this strategy can run into: 2-1 ends when the customers
    // have gone, while 1-6, a timed level, ends on its clock.
    const struct {
        int restaurant;
        int level;
        int loseType;  // 1 the customers are gone, 2 the level's time is out
    } cases[] = {{2, 1, 1}, {1, 6, 2}};
    for (const auto& c : cases) {
        const app::AutoplayResult result = play(c.restaurant, c.level, Strategy::WrongPlates);
        EXPECT_TRUE(result.decided) << c.restaurant << "-" << c.level;
        EXPECT_FALSE(result.won) << c.restaurant << "-" << c.level;
        EXPECT_EQ(result.loseType, c.loseType) << c.restaurant << "-" << c.level;
        EXPECT_EQ(result.stars, 0) << c.restaurant << "-" << c.level;
        // Wrong plates must not count as service, so both the customer and the dish figures stay
        // at zero even though the bot kept on serving.
        EXPECT_EQ(result.customersServed, 0) << c.restaurant << "-" << c.level;
        EXPECT_EQ(result.dishesServed, 0) << c.restaurant << "-" << c.level;
    }
}

// Also right after another level, whose last frame could draw numbers after the seed.
TEST_F(AutoplayTest, TheSameSeedPlaysTheSameGame) {
    app::AutoplayResult first = play(3, 5, Strategy::Serve, 5);
    app::AutoplayResult again = play(3, 5, Strategy::Serve, 5);
    // Real elapsed time differs from run to run even when the game is identical, so it is levelled
    // before the two JSON lines are compared as text.
    first.wallMilliseconds = again.wallMilliseconds = 0;
    EXPECT_EQ(first.json(), again.json());
    EXPECT_EQ(first.seed, 5u);
}

TEST_F(AutoplayTest, ALevelStillUndecidedAtTheLimitCountsAsLost) {
    app::AutoplaySettings settings;
    // Ten simulated seconds are too few for the default level to be decided, which brings the run
    // to its limit.
    settings.limitSeconds = 10;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The return value tells the outcomes apart: 1 here for a level not won, 2 in the next test
    // for a level that does not exist, and 0 for the won level in the application test further
    // down.
    EXPECT_EQ(app::runAutoplay(world, settings), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    // Standard output must hold nothing but the JSON, or the parse throws; the remark about the
    // limit belongs on standard error.
    const nlohmann::json line = nlohmann::json::parse(testing::internal::GetCapturedStdout());
    EXPECT_NE(said.find("still undecided after"), std::string::npos) << said;
    EXPECT_EQ(line["result"], "lost");
    EXPECT_NEAR(line["simulatedSeconds"].get<double>(), 10.0, 0.05);
}

TEST_F(AutoplayTest, ALevelThatIsNotThereIsRefused) {
    expectErrorLine("GameLevelsDB: no level");
    // One level past the thirty of restaurant 1, then a restaurant past the fourth, so both
    // numbers are tried out of range.
    for (const auto& [restaurant, level] : std::vector<std::pair<int, int>>{{1, 31}, {5, 1}}) {
        app::AutoplaySettings settings;
        settings.restaurant = restaurant;
        settings.level = level;
        EXPECT_TRUE(app::autoplay(world, settings).empty());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(app::runAutoplay(world, settings), 2);
        const std::string said = testing::internal::GetCapturedStderr();
        // A refused level prints no result line, so a reader of standard output never takes a
        // refusal for a lost game.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_NE(said.find("there is no level " + std::to_string(level) + " in restaurant " +
                            std::to_string(restaurant)),
                  std::string::npos)
            << said;
    }
}

// Five levels in one run, the way a player goes on: the next level after a win (level 2 comes
// straight after the first), the same again after a loss. The store then holds each won
// level's record and the wallet has grown by what they paid.
TEST_F(AutoplayTest, PlaysOnThroughTheResultPopupsAndTheStoreKeepsEveryLevel) {
    engine::PreferenceStore& store = *world.preferences();
    // The fortune wheel's free spin is out of reach: the wallet grows by the levels and the
    // achievements alone.
    store.setInt(game::keys::wheelFreeSpinDay, std::numeric_limits<int>::max());
    const int coinsBefore = game::GlobalFunctions::GetCoins(world);
    // At least 1, because a store without a level yet would otherwise make the bonus loop below
    // start at level 1 and add a bonus that nobody was paid.
    const int xpLevelBefore = std::max(1, store.getInt(game::keys::playerXpLevel));
    app::AutoplaySettings settings;
    settings.levels = 5;
    const std::vector<app::AutoplayResult> results = app::autoplay(world, settings);
    ASSERT_EQ(results.size(), 5u);
    // The level expected next, moved on only by a win: the outcomes won, lost, won would have to
    // come from levels 1, 2 and 2, leaving 3 as the next.
    int next = 1;
    int paid = 0;
    for (const app::AutoplayResult& result : results) {
        EXPECT_TRUE(result.decided);
        EXPECT_EQ(result.restaurant, 1);
        EXPECT_EQ(result.level, next) << "a win goes on, a loss plays the level again";
        if (!result.won) continue;
        // The record is looked up under the level just won, before next moves on. Its first three
        // entries are checked against the result: a 1 for a level won, then the stars and the
        // coins.
        const std::vector<int> record = store.getIntArray(game::keys::levelRecord(1, next));
        ASSERT_EQ(record.size(), 7u) << "level " << next;
        EXPECT_EQ(record[0], 1);
        EXPECT_EQ(record[1], result.stars);
        EXPECT_EQ(record[2], result.coins);
        paid += record[2];
        ++next;
    }
    // Rewards the map announced were claimed on the way.
    for (int i = 0; i < game::kAchievementCount; ++i) {
        // Only claimed achievements have paid out; one reached but not yet claimed must stay out
        // of the sum. The first number of an achievement's entry is its coins.
        if (store.getInt(game::keys::achievement(i)) == game::Achievements::kClaimedState) {
            paid += game::GameConstant::AchievementList.at(static_cast<std::size_t>(i))[0];
        }
    }
    EXPECT_EQ(store.getInt(game::keys::achievement(0)), game::Achievements::kClaimedState);
    // Each experience level reached on the way paid its bonus on the map.
    for (int level = xpLevelBefore + 1; level <= store.getInt(game::keys::playerXpLevel); ++level)
        paid += level * game::GameConstant::XPCoinsLevelBonus;
    // Arriving at level 5, the map opened the daily calendar: its first day was claimed.
    ASSERT_EQ(store.getInt(game::keys::lastReward), 1);
    const int daily = game::DailyRewardTable::instance->rewards.at(0).reward;
    // An exact balance, so a reward paid twice, left out or taken from another source fails here
    // even when each level's own record is right.
    EXPECT_EQ(game::GlobalFunctions::GetCoins(world), coinsBefore + paid + daily);
}

// A level of a later restaurant asked for on a fresh store is played as by a player who has
// reached it: playing on through the map stays in that restaurant's kitchen, with no first
// launch's detour into the diner.
TEST_F(AutoplayTest, PlayingOnFromALaterRestaurantOnAFreshStoreStaysInIt) {
    engine::PreferenceStore& store = *world.preferences();
    // Makes the store look as it does before a first launch, the state in which the detour would
    // happen.
    store.deleteKey(game::keys::alreadyStarted);
    app::AutoplaySettings settings;
    settings.restaurant = 2;
    settings.level = 5;
    settings.levels = 2;
    const std::vector<app::AutoplayResult> results = app::autoplay(world, settings);
    ASSERT_EQ(results.size(), 2u);
    for (const app::AutoplayResult& result : results) {
        EXPECT_EQ(result.restaurant, 2);
        // Only the serving matters here, so the bot may win or lose either level; a customer
        // served shows that a real kitchen was played.
        EXPECT_GT(result.customersServed, 0) << "level " << result.level;
    }
    EXPECT_EQ(world.scenes().activeSceneName(), "Restaurant2");
    EXPECT_GE(game::GlobalFunctions::getUnlockedRestaurant(world), 2);
}

// Each field gets a value of its own where it can, so two figures swapped in the JSON would show.
// The stars are left at their default.
TEST(AutoplayResult, IsOneLineOfJsonWithEveryFigureInOrder) {
    app::AutoplayResult result;
    result.restaurant = 2;
    result.level = 7;
    result.seed = 42;
    result.player = game::PlayerKind::Novice;
    result.decided = true;
    result.loseType = 4;
    result.coins = 33;
    result.customersServed = 3;
    result.customersLeftUnserved = 1;
    result.dishesServed = 5;
    result.foodBurned = 2;
    result.simulatedSeconds = 61.016666;
    result.wallMilliseconds = 12.6;
    const std::string text = result.json();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // The ordered parser keeps the keys as written; the plain json type sorts them by name and
    // would hide a change of order.
    const auto line = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : line.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"restaurant", "level", "seed", "player", "result",
                                              "loseType", "stars", "coins", "customersServed",
                                              "customersLeftUnserved", "dishesServed", "foodBurned",
                                              "simulatedSeconds", "wallMilliseconds"}));
    EXPECT_EQ(line["result"], "lost");
    EXPECT_EQ(line["loseType"], 4);
    EXPECT_EQ(line["seed"], 42);
    EXPECT_EQ(line["player"], "novice");
    // Simulated time is rounded to two decimals, 61.016666 to 61.02, and wall time to a whole
    // number, 12.6 to 13.
    EXPECT_DOUBLE_EQ(line["simulatedSeconds"].get<double>(), 61.02);
    EXPECT_EQ(line["wallMilliseconds"], 13);
    // The word follows the won flag alone: loseType is still 4 here and the result reads "won" all
    // the same.
    result.won = true;
    EXPECT_EQ(nlohmann::json::parse(result.json())["result"], "won");
}

TEST(AutoplayCommandLine, ReadsTheLevelAndTheSeed) {
    const auto r = app::parseCommandLine(
        {"--headless", "--autoplay", "3", "12", "--seed", "9", "--save-dir", "/tmp/s"});
    ASSERT_EQ(r.error, "");
    ASSERT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.autoplay->restaurant, 3);
    EXPECT_EQ(r.options.autoplay->level, 12);
    EXPECT_EQ(r.options.seed, 9u);
    // Without --seed the option stays empty, so the caller can tell a seed not given from one
    // given as 0.
    EXPECT_FALSE(app::parseCommandLine({"--headless", "--autoplay", "1", "1"}).options.seed);
    EXPECT_EQ(
        app::parseCommandLine({"--headless", "--campaign", "--player", "novice"}).options.player,
        "novice");

    const struct {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"--headless", "--autoplay", "1"}, "--autoplay needs a value"},
        {{"--headless", "--autoplay", "one", "2"},
         "--autoplay takes a restaurant and a level number"},
        {{"--headless", "--autoplay", "1", "0"},
         "--autoplay takes a restaurant and a level number"},
        {{"--headless", "--autoplay", "1", "1", "--start", "1", "1"},
         "--autoplay plays its level alone"},
        {{"--headless", "--autoplay", "1", "1", "--tap", "Canvas/A"},
         "--autoplay plays its level alone"},
        {{"--headless", "--seed", "-3"}, "--seed takes a whole number"},
        {{"--headless", "--seed", "x"}, "--seed takes a whole number"},
        {{"--headless", "--autoplay", "1", "1", "--player", "pro"},
         "--player takes expert, casual or novice"},
        {{"--headless", "--player", "casual"}, "--player goes with --autoplay or --campaign"},
    };
    for (const auto& c : refused) {
        const std::string error = app::parseCommandLine(c.args).error;
        // Searching backwards from position 0 can match only at the very start, so this asks for
        // the prefix and lets the message go on, for example with a hint.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(AutoplayApp, PrintsTheResultOfALevelAndRefusesOneThatIsNot) {
    const testing_support::QuietLogGuard quiet;
    app::Options options;
    options.headless = true;
    // The runs below share this directory, so later ones start from the store that earlier ones
    // left behind.
    options.saveDir = testing_support::freshScratchDir();
    options.autoplay = app::Options::LevelChoice{1, 1};
    options.seed = 3;
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::GameApp(options).run(), 0);
    const nlohmann::json line = nlohmann::json::parse(testing::internal::GetCapturedStdout());
    EXPECT_EQ(line["result"], "won");
    EXPECT_EQ(line["seed"], 3);
    EXPECT_EQ(line["player"], "expert");
    options.player = "casual";
    // Each capture has to be read before the next begins, since GoogleTest allows one capturer per
    // stream at a time.
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::GameApp(options).run(), 0);
    EXPECT_EQ(nlohmann::json::parse(testing::internal::GetCapturedStdout())["player"], "casual");

    // The upgrades given are in the store the level played in.
    options.upgrades = {{"BurgerPanUpgrade", 3}, {"Aquarium_1", 2}};
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::GameApp(options).run(), 0);
    // The text is not needed, but reading it ends the capture and gives standard output back.
    testing::internal::GetCapturedStdout();
    // Opened afresh from the file after the application has finished, so this shows that the
    // upgrades were saved and not merely held in memory.
    const engine::PreferenceStore store(*options.saveDir / engine::PreferenceStore::kFileName);
    EXPECT_EQ(store.getInt("BurgerPanUpgrade"), 3);
    EXPECT_EQ(store.getInt("Aquarium_1"), 2);

    options.autoplay = app::Options::LevelChoice{1, 31};
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::GameApp(options).run(), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("there is no level 31 in restaurant 1"),
              std::string::npos);
}

}  // namespace
