#include "app/Autoplay.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/BotStep.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/store/PreferenceStore.h"
#include "game/bot/CampaignBot.h"
#include "game/core/GameSetting.h"
#include "game/core/LevelDatabase.h"
#include "game/level/LevelStart.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "platform/SceneLoader.h"

namespace app {
namespace {

using State = game::GameSetting::GameState;

// An empty stage to start from: nothing left of an earlier scene may draw random numbers
// after the seed.
constexpr const char* kBlankScene = "AutoplayBlank";

void clearStage(engine::World& world, engine::HeadlessRunner& runner) {
    if (!world.scenes().hasScene(kBlankScene))
        world.scenes().registerScene(kBlankScene, [](engine::World&) {});
    world.scenes().loadScene(kBlankScene);
    runner.frames(1);
}

int starsFor(int coins) {
    using game::GameSetting;
    return (coins >= GameSetting::STAR1) + (coins >= GameSetting::STAR2) +
           (coins >= GameSetting::STAR3);
}

double hundredths(double value) {
    return std::round(value * 100.0) / 100.0;
}

}  // namespace

std::string AutoplayResult::json() const {
    nlohmann::ordered_json line;
    line["restaurant"] = restaurant;
    line["level"] = level;
    line["seed"] = seed;
    line["player"] = game::playerKindName(player);
    line["result"] = won ? "won" : "lost";
    line["loseType"] = loseType;
    line["stars"] = stars;
    line["coins"] = coins;
    line["customersServed"] = customersServed;
    line["customersLeftUnserved"] = customersLeftUnserved;
    line["dishesServed"] = dishesServed;
    line["foodBurned"] = foodBurned;
    line["simulatedSeconds"] = hundredths(simulatedSeconds);
    line["wallMilliseconds"] = std::lround(wallMilliseconds);
    return line.dump();
}

namespace {

// Plays the level in play with `bot` until it is decided or the frame budget runs out.
template <typename Bot>
AutoplayResult playLevel(engine::HeadlessRunner& runner, Bot& bot, int frameLimit,
                         const AutoplaySettings& settings) {
    using game::GameSetting;
    const auto wallStart = std::chrono::steady_clock::now();
    int frames = 0;
    while (!game::GameSetting::levelDecided() && frames < frameLimit)
        frames += stepWith(runner, bot);

    AutoplayResult result;
    result.restaurant = GameSetting::currentRestaurant;
    result.level = GameSetting::currentLevel;
    result.seed = settings.seed;
    result.player = settings.bot.player;
    result.decided = game::GameSetting::levelDecided();
    result.won = GameSetting::_gameState == State::isGameWin;
    // The lose type of an earlier level stays behind until a level is lost.
    result.loseType =
        result.decided && !result.won ? static_cast<int>(GameSetting::gameLoseType) : 0;
    result.coins = GameSetting::Current_Coins;
    result.stars = result.won ? starsFor(result.coins) : 0;
    result.customersServed = GameSetting::customersServed;
    result.customersLeftUnserved = GameSetting::customersLeftUnserved;
    result.dishesServed = GameSetting::dishesServed;
    result.foodBurned = GameSetting::foodBurned;
    result.simulatedSeconds = frames * static_cast<double>(runner.frameSeconds());
    result.wallMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
            .count();
    return result;
}

// Lets the bot tap through the result popup, the map and the loading screens until the next
// level's controller runs. False when that did not happen within the budget.
bool goOn(engine::HeadlessRunner& runner, game::CampaignBot& bot, int frameLimit) {
    const engine::Handle<game::RestaurantManager> decidedLevel = game::RestaurantManager::instance;
    int frames = 0;
    const auto nextLevelRuns = [&] {
        const engine::Handle<game::RestaurantManager>& level = game::RestaurantManager::instance;
        return level && !(level == decidedLevel) && !platform::SceneLoader::instance;
    };
    while (!nextLevelRuns() && frames < frameLimit) frames += stepWith(runner, bot);
    return nextLevelRuns();
}

}  // namespace

bool startChosenLevel(engine::World& world, int restaurant, int level) {
    const game::GameLevelsDB* levels = game::GameLevelsDB::instance(world);
    if (!levels || !levels->level(restaurant, level)) return false;
    // Past the very first level it is no first launch either, whose map would take a new
    // player into the diner's first level.
    if (restaurant != 1 || level != 1) world.preferences()->setInt(game::keys::alreadyStarted, 1);
    game::GlobalFunctions::UnlockRestaurant(world, restaurant);
    return game::startLevel(world, restaurant, level);
}

std::vector<AutoplayResult> autoplay(engine::World& world, const AutoplaySettings& settings) {
    const game::GameLevelsDB* levels = game::GameLevelsDB::instance(world);
    if (!levels || !levels->level(settings.restaurant, settings.level)) return {};
    engine::HeadlessRunner runner(world);
    clearStage(world, runner);
    world.random().setSeed(settings.seed);
    startChosenLevel(world, settings.restaurant, settings.level);
    runner.frames(2);  // the scene is built at the end of the first frame, started in the next
    const int frameLimit =
        static_cast<int>(std::ceil(settings.limitSeconds / runner.frameSeconds()));

    game::LevelBot::Options player = settings.bot;
    player.seed = settings.seed;
    if (settings.levels <= 1) {
        game::LevelBot bot(world, player);
        return {playLevel(runner, bot, frameLimit, settings)};
    }
    // A run of several levels goes through every result popup, the last one's too, and the
    // map between them, buying nothing, so the store holds each result as a player's would.
    std::vector<AutoplayResult> results;
    game::CampaignBot bot(world, game::UpgradePolicy::None, player);
    for (int played = 0; played < settings.levels; ++played) {
        results.push_back(playLevel(runner, bot, frameLimit, settings));
        if (!results.back().decided) break;
        if (!goOn(runner, bot, frameLimit)) {
            results.back().wentOn = false;
            break;
        }
    }
    return results;
}

int runAutoplay(engine::World& world, const AutoplaySettings& settings) {
    const std::vector<AutoplayResult> results = autoplay(world, settings);
    if (results.empty()) {
        std::cerr << "brasova: there is no level " << settings.level << " in restaurant "
                  << settings.restaurant << " (restaurants 1 to 4, levels 1 to 30)\n";
        return 2;
    }
    for (const AutoplayResult& result : results) std::cout << result.json() << "\n";
    const AutoplayResult& last = results.back();
    if (!last.decided) {
        std::cerr << "brasova: level " << last.level << " of restaurant " << last.restaurant
                  << " was still undecided after " << settings.limitSeconds / 60.0
                  << " simulated minutes; counted as lost\n";
        return 1;
    }
    if (!last.wentOn) {
        std::cerr << "brasova: the game did not go on after level " << last.level
                  << " of restaurant " << last.restaurant << " (" << results.size() << " of "
                  << settings.levels << " levels played)\n";
        return 1;
    }
    return 0;
}

}  // namespace app
