/*
 * Plays the game from the map with a bot and records each attempt at a level as one JSON-ready
 * entry. playCampaign runs the loop: the bot takes a step, the manual clock moves on by the same
 * simulated time, and CampaignRun observes the world. An attempt opens when a new level controller
 * runs, is decided, has its pay measured on arrival at the map, and is written down when the next
 * level starts, so purchases and claims made in between belong to it. CampaignReport derives its
 * totals from those entries, and runCampaign prints them.
 */
#include "app/Campaign.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "app/BotStep.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "game/achievements/AchievementRules.h"
#include "game/achievements/Achievements.h"
#include "game/bot/CampaignBot.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/level/GameWin.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/rewards/DailyRewards.h"
#include "game/rewards/DailyRewardsInterface.h"
#include "game/wheel/WheelPrizes.h"
#include "platform/Lives.h"
#include "platform/SceneLoader.h"

namespace app {
namespace {

using State = game::GameSetting::GameState;
using namespace std::chrono_literals;

// A Monday morning: the clock's day matters to the map's weekend offer.
constexpr std::chrono::sys_days kFirstDay = std::chrono::year{2027} / std::chrono::January / 4;
// Longer than any player looks at the map and its popups between two levels.
constexpr double kLongestBetweenLevels = 10.0 * 60.0;

// A snapshot of the stored coins and gems. What a level paid is the difference between two of
// these.
struct Wallet {
    int coins = 0;
    int gems = 0;
};

Wallet walletOf(engine::World& world) {
    return {game::GlobalFunctions::GetCoins(world), game::GlobalFunctions::GetGems(world)};
}

// Every upgrade's stored level, by key.
std::map<std::string, int> upgradeLevels(engine::World& world) {
    // Reads every key afresh on each call, so two calls at different moments can be compared by
    // `bought`. Interior items have one key per restaurant, with restaurants counted from 1.
    const engine::PreferenceStore& store = *world.preferences();
    std::map<std::string, int> levels;
    for (std::string_view key : game::keys::kitchenUpgrades) {
        levels[std::string(key)] = store.getInt(key);
    }
    for (int restaurant = 1; restaurant <= game::GameConstant::RestaurantsNumber; ++restaurant) {
        for (std::string_view item : game::keys::interiorItems) {
            const std::string key = game::keys::interior(item, restaurant);
            levels[key] = store.getInt(key);
        }
    }
    return levels;
}

// Lists one entry per level gained, not one per key: FryUpgrade going from 1 to 3 gives
// "FryUpgrade 2" and "FryUpgrade 3". A key absent from `before` counts as level 0, and an
// unchanged key adds nothing.
std::vector<std::string> bought(const std::map<std::string, int>& before,
                                const std::map<std::string, int>& after) {
    std::vector<std::string> names;
    for (const auto& [key, level] : after) {
        const auto old = before.find(key);
        const int from = old == before.end() ? 0 : old->second;
        for (int step = from + 1; step <= level; ++step) {
            names.push_back(key + " " + std::to_string(step));
        }
    }
    return names;
}

// The indices come out in ascending order, which the binary search in finishAttempt relies on.
std::vector<int> claimedAchievements(engine::World& world) {
    std::vector<int> claimed;
    for (int i = 0; i < game::kAchievementCount; ++i) {
        if (world.preferences()->getInt(game::keys::achievement(i)) ==
            game::Achievements::kClaimedState) {
            claimed.push_back(i);
        }
    }
    return claimed;
}

// Adds up the claims of each calendar popup that shows up on the map, as they are paid.
class DailyClaims {
public:
    explicit DailyClaims(CampaignReport::DailyRewards& totals) : totals_(totals) {}
    DailyClaims(const DailyClaims&) = delete;
    DailyClaims& operator=(const DailyClaims&) = delete;
    // The subscription captures `this`, so it has to end before this object does. The handle is
    // asked first because the model may have gone with its scene.
    ~DailyClaims() {
        if (game::DailyRewards* model = watched_.get()) model->onClaimPrize.unsubscribe(token_);
    }

    void watch(engine::World& world) {
        // The popup's own model pays; a badge's model elsewhere only reads.
        const auto* popup = world.findObjectOfType<game::DailyRewardsInterface>();
        game::DailyRewards* model = popup ? popup->dailyRewards.get() : nullptr;
        // Called on every step without a level, so a model already watched must be left alone: a
        // second subscription would count each claim twice.
        if (!model || watched_.refersTo(model)) return;
        watched_ = model->handleAs<game::DailyRewards>();
        token_ = model->onClaimPrize.subscribe([this](int day) { count(day); });
    }

private:
    void count(int day) {
        const game::DailyRewards* model = watched_.get();
        if (!model) return;
        const game::Reward& paid = model->GetReward(day);
        ++totals_.claimed;
        totals_.coins += paid.reward;
        totals_.gems += paid.gemReward;
        totals_.xp += paid.xpReward;
        // The three kinds of booster go into one number: a reward of 1, 0 and 2 adds 3.
        totals_.boosters += paid.noBurnReward + paid.bioProfitReward + paid.fastCookReward;
    }

    CampaignReport::DailyRewards& totals_;
    engine::Handle<game::DailyRewards> watched_;
    game::Event<int>::Token token_ = 0;
};

// The campaign's bookkeeping, fed one frame at a time.
class CampaignRun {
public:
    // Settings and callback are kept as references, so both must outlive the run.
    CampaignRun(engine::World& world, const CampaignSettings& settings,
                const std::function<void(const CampaignAttempt&)>& onAttempt)
        : world_(world), settings_(settings), onAttempt_(onAttempt) {}

    // Declared ahead of dailyClaims_, which holds a reference into it: members are built in order
    // of declaration and destroyed in reverse.
    CampaignReport report;

    // The first stretch asked for is played.
    bool stretchPlayed() const { return stretchPlayed_; }

    // False once the campaign is over, finished or stuck.
    bool observe(double seconds) {
        const engine::Handle<game::RestaurantManager>& level = game::RestaurantManager::instance;
        const bool loading = static_cast<bool>(platform::SceneLoader::instance);
        // A controller other than the current one means a new attempt, also when the same level is
        // replayed. It waits until the loader is gone, and the step that opens the attempt is not
        // counted towards its time.
        if (level && !(level == current_) && !loading) return startAttempt(level);
        // The calendar opens only on the map.
        if (!level) dailyClaims_.watch(world_);
        // Taken before noteDecision can change decidedSeen_, which is why the time limit below
        // checks decidedSeen_ again: a level decided in this very step is not reported as
        // undecided.
        const bool playing = attemptOpen_ && !decidedSeen_;
        if (playing && game::GameSetting::levelDecided()) noteDecision();
        // An empty arrival_ lets this happen once per attempt. Repeating it on later map steps
        // would move the snapshots forward, and upgrades bought in the meantime would drop out of
        // the record.
        if (decidedSeen_ && !arrival_ && !loading &&
            world_.scenes().activeSceneName() == game::names::mapScene) {
            arrive();
            if (report.finished) return false;
        }
        sinceStart_ += seconds;
        if (playing && !decidedSeen_ && sinceStart_ > settings_.levelLimitSeconds) {
            return stop("level " + std::to_string(pending_.level) + " of restaurant " +
                        std::to_string(pending_.restaurant) + " was still undecided");
        }
        // Runs from the decision until startAttempt resets it, so the result popup, the map and
        // the loading screens share one budget of 600 simulated seconds.
        if (decidedSeen_) sinceDecision_ += seconds;
        if (sinceDecision_ > kLongestBetweenLevels) {
            return stop("no level started in " +
                        std::to_string(static_cast<int>(kLongestBetweenLevels / 60)) +
                        " minutes on \"" + world_.scenes().activeSceneName() + "\"");
        }
        return true;
    }

    // Goes to the attempt still pending. The main loop calls this before observe, since observe
    // may close that attempt and start an empty one.
    void noteWheelPrizes(std::vector<std::string> segments) {
        for (std::string& segment : segments) pending_.wheelPrizes.push_back(std::move(segment));
    }

    // Returns false so that observe and startAttempt can give the reason and end the loop in one
    // statement.
    bool stop(std::string why) {
        report.stoppedBecause = std::move(why);
        return false;
    }

private:
    bool startAttempt(const engine::Handle<game::RestaurantManager>& level) {
        if (attemptOpen_) {
            if (!arrival_) arrive();  // the very first level goes straight on to the next
            // The previous attempt has to be written down before pending_ and the wallet snapshot
            // are overwritten below.
            finishAttempt();
        }
        attemptOpen_ = true;
        current_ = level;
        pending_ = {};
        pending_.restaurant = game::GameSetting::currentRestaurant;
        pending_.level = game::GameSetting::currentLevel;
        // A missing map entry starts at 0, so the first try of a level becomes attempt 1.
        pending_.attempt = ++attempts_[{pending_.restaurant, pending_.level}];
        start_ = walletOf(world_);
        arrival_.reset();
        decidedSeen_ = false;
        sinceStart_ = 0.0;
        sinceDecision_ = 0.0;
        // With a limit of 25, the 26th start of a level stops the campaign. That attempt has only
        // been opened, so it does not appear in the report.
        if (pending_.attempt > settings_.attemptsPerLevel) {
            return stop("level " + std::to_string(pending_.level) + " of restaurant " +
                        std::to_string(pending_.restaurant) + " was lost " +
                        std::to_string(settings_.attemptsPerLevel) + " times");
        }
        return true;
    }

    // Reads the result in the step that first sees the decision, while the game's shared state
    // still describes this level. A lost level gets 0 stars whatever its coins.
    void noteDecision() {
        decidedSeen_ = true;
        pending_.won = game::GameSetting::_gameState == State::isGameWin;
        pending_.stars =
            pending_.won ? game::GameWin::starsFor(game::GameSetting::Current_Coins) : 0;
    }

    // The level is paid: the map is up, or the next level started without it.
    void arrive() {
        const Wallet now = walletOf(world_);
        arrival_ = now;
        // The starting point for what is bought and claimed after the level; finishAttempt
        // compares the later state with it.
        upgradesAtArrival_ = upgradeLevels(world_);
        claimedAtArrival_ = claimedAchievements(world_);
        // Starting at 100 coins and arriving with 160 records 60, whatever the player spends
        // afterwards.
        pending_.coins = now.coins - start_.coins;
        pending_.gems = now.gems - start_.gems;
        if (!pending_.won || !game::GameConstant::isLastLevel(pending_.restaurant, pending_.level))
            return;
        report.restaurantEnds.push_back({pending_.restaurant, now.coins, now.gems});
        if (pending_.restaurant == game::GameConstant::RestaurantsNumber) {
            report.finished = true;
            // No further level will start to close this attempt, so it is closed here. Its
            // snapshots were taken a moment ago, so it lists no upgrades or achievements.
            finishAttempt();
        }
    }

    void finishAttempt() {
        attemptOpen_ = false;
        const Wallet now = walletOf(world_);
        // The wallet after shopping: if 160 coins on arrival became 40 by now, this is 40, while
        // `coins` still holds what the level paid.
        pending_.walletCoins = now.coins;
        pending_.walletGems = now.gems;
        pending_.upgrades = bought(upgradesAtArrival_, upgradeLevels(world_));
        for (int index : claimedAchievements(world_)) {
            if (!std::ranges::binary_search(claimedAtArrival_, index)) {
                pending_.achievements.push_back(index);
            }
        }
        report.attempts.push_back(pending_);
        if (onAttempt_) onAttempt_(pending_);
        // An attemptsToPlay of 0 means no limit. The flag is read by the main loop after observe
        // returns, as reaching the limit is not a failure to be explained.
        if (settings_.attemptsToPlay > 0 &&
            static_cast<int>(report.attempts.size()) >= settings_.attemptsToPlay) {
            stretchPlayed_ = true;
        }
    }

    engine::World& world_;
    const CampaignSettings& settings_;
    const std::function<void(const CampaignAttempt&)>& onAttempt_;
    DailyClaims dailyClaims_{report.dailyRewards};
    // Tells a new controller from the one whose attempt was already opened.
    engine::Handle<game::RestaurantManager> current_;
    CampaignAttempt pending_;
    // Attempts started so far, keyed by restaurant and level.
    std::map<std::pair<int, int>, int> attempts_;
    Wallet start_;
    // Empty until the level's pay has been measured, so it also serves as the flag for that.
    std::optional<Wallet> arrival_;
    std::map<std::string, int> upgradesAtArrival_;
    std::vector<int> claimedAtArrival_;
    // An attempt started and not yet written down; its level scene may be gone already.
    bool attemptOpen_ = false;
    bool decidedSeen_ = false;
    bool stretchPlayed_ = false;
    double sinceStart_ = 0.0;
    double sinceDecision_ = 0.0;
};

// With no life left the player comes back when the next one is there.
int waitForALife(engine::World& world, engine::ManualClock& clock) {
    // The extra second carries the clock past the moment the life is due. The result is in
    // minutes, rounded up: a wait of 90 seconds moves the clock by 91 and reports 2.
    const int seconds = platform::Lives::secondsToNextLife(world);
    clock.advance(std::chrono::seconds(seconds + 1));
    return static_cast<int>(std::ceil(seconds / 60.0));
}

}  // namespace

std::string CampaignAttempt::json() const {
    // The ordered variant keeps the keys in the order written here, where the plain one would sort
    // them. dump without an indent keeps everything on one line.
    nlohmann::ordered_json line;
    line["restaurant"] = restaurant;
    line["level"] = level;
    line["attempt"] = attempt;
    line["result"] = won ? "won" : "lost";
    line["stars"] = stars;
    line["coins"] = coins;
    line["gems"] = gems;
    line["walletCoins"] = walletCoins;
    line["walletGems"] = walletGems;
    line["upgrades"] = upgrades;
    line["achievements"] = achievements;
    line["wheelPrizes"] = wheelPrizes;
    return line.dump();
}

int CampaignReport::levelsWonFirstTry() const {
    int count = 0;
    for (const CampaignAttempt& a : attempts) count += a.won && a.attempt == 1;
    return count;
}

// A level lost twice and then won adds 2 here and nothing to levelsWonFirstTry.
int CampaignReport::replays() const {
    int count = 0;
    for (const CampaignAttempt& a : attempts) count += a.attempt > 1;
    return count;
}

int CampaignReport::upgradesBought() const {
    int count = 0;
    for (const CampaignAttempt& a : attempts) count += static_cast<int>(a.upgrades.size());
    return count;
}

int CampaignReport::achievementsClaimed() const {
    int count = 0;
    for (const CampaignAttempt& a : attempts) count += static_cast<int>(a.achievements.size());
    return count;
}

CampaignReport::WheelTotals CampaignReport::wheelPaid() const {
    WheelTotals totals;
    for (const CampaignAttempt& a : attempts) {
        for (const std::string& segment : a.wheelPrizes) {
            ++totals.spins;
            const game::WheelPrize* prize = game::wheelPrize(segment);
            // A segment with no known prize still counts as a spin but pays nothing.
            if (!prize) continue;
            totals.coins += prize->coins;
            totals.gems += prize->gems;
            // eachBooster is given once for every booster key, hence the multiplication; fastCook
            // comes on top of that.
            totals.boosters += prize->eachBooster * static_cast<int>(game::keys::boosters.size()) +
                               prize->fastCook;
        }
    }
    return totals;
}

std::string CampaignReport::summaryJson(const CampaignSettings& settings) const {
    nlohmann::ordered_json line;
    line["summary"] = true;
    line["seed"] = settings.seed;
    line["policy"] = std::string(game::nameOf(settings.policy));
    line["player"] = game::playerKindName(settings.player);
    line["finished"] = finished;
    if (!finished) line["stoppedBecause"] = stoppedBecause;
    int won = 0;
    for (const CampaignAttempt& a : attempts) won += a.won;
    line["levelsWon"] = won;
    line["attempts"] = attempts.size();
    line["wonFirstTry"] = levelsWonFirstTry();
    line["replays"] = replays();
    line["upgradesBought"] = upgradesBought();
    line["achievementsClaimed"] = achievementsClaimed();
    const WheelTotals wheel = wheelPaid();
    line["wheel"] = {{"spins", wheel.spins},
                     {"coins", wheel.coins},
                     {"gems", wheel.gems},
                     {"boosters", wheel.boosters}};
    nlohmann::ordered_json ends = nlohmann::ordered_json::array();
    for (const Wallet& w : restaurantEnds) {
        ends.push_back({{"restaurant", w.restaurant}, {"coins", w.coins}, {"gems", w.gems}});
    }
    line["restaurantEnds"] = ends;
    line["dailyRewards"] = {{"claimed", dailyRewards.claimed},
                            {"coins", dailyRewards.coins},
                            {"gems", dailyRewards.gems},
                            {"xp", dailyRewards.xp},
                            {"boosters", dailyRewards.boosters}};
    line["minutesWaitedForLives"] = minutesWaitedForLives;
    // Dividing by 36 gives hundredths of an hour, which are rounded and scaled back: 5000 seconds
    // become 139 and then 1.39 hours.
    line["simulatedHours"] = std::round(simulatedSeconds / 36.0) / 100.0;
    line["wallSeconds"] = std::round(wallSeconds * 10.0) / 10.0;
    return line.dump();
}

CampaignReport playCampaign(engine::World& world, const CampaignSettings& settings,
                            const std::function<void(const CampaignAttempt&)>& onAttempt) {
    const auto wallStart = std::chrono::steady_clock::now();
    auto ownedClock = std::make_unique<engine::ManualClock>(kFirstDay + 9h);
    // Taken before ownership moves to the world. The object itself stays where it is, so the
    // reference holds as long as the world keeps this clock.
    engine::ManualClock& clock = *ownedClock;
    world.setClock(std::move(ownedClock));
    // Clock and seed are set before the map loads, so the scene already starts with the campaign's
    // date and random numbers.
    world.random().setSeed(settings.seed);

    engine::HeadlessRunner runner(world);
    CampaignRun run(world, settings, onAttempt);
    if (!world.scenes().loadScene(game::names::mapScene)) {
        run.stop("there is no map");
        return run.report;
    }
    runner.frames(2);
    game::CampaignBot bot(world, settings.policy,
                          {.player = settings.player, .seed = settings.seed});
    const auto step = std::chrono::duration<double>(runner.frameSeconds());
    for (;;) {
        const int frames = stepWith(runner, bot);
        run.noteWheelPrizes(bot.takeWheelPrizes());
        const double seconds = frames * step.count();
        // The clock counts whole ticks, so the cast drops any fraction of a tick.
        clock.advance(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(frames * step));
        run.report.simulatedSeconds += seconds;
        // Time spent waiting moves the clock but is left out of simulatedSeconds and of the limits
        // in observe.
        if (bot.waitsForALife()) run.report.minutesWaitedForLives += waitForALife(world, clock);
        if (!run.observe(seconds) || run.stretchPlayed()) break;
    }
    world.preferences()->save();
    run.report.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return run.report;
}

int runCampaign(engine::World& world, const CampaignSettings& settings) {
    const CampaignReport report = playCampaign(world, settings, [](const CampaignAttempt& a) {
        // Flushed line by line so that each attempt can be followed while the campaign is still
        // running.
        std::cout << a.json() << "\n" << std::flush;
    });
    std::cout << report.summaryJson(settings) << "\n";
    if (report.finished) return 0;
    std::cerr << "brasova: the campaign stopped: " << report.stoppedBecause << "\n";
    return 1;
}

}  // namespace app
