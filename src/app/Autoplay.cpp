#include "app/Autoplay.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/core/GameSetting.h"
#include "game/core/LevelDatabase.h"
#include "game/level/LevelStart.h"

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

bool decided() {
    return game::GameSetting::_gameState == State::isGameWin ||
           game::GameSetting::_gameState == State::isGameover;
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

std::optional<AutoplayResult> autoplay(engine::World& world, const AutoplaySettings& settings) {
    using game::GameSetting;
    const game::GameLevelsDB* levels = game::GameLevelsDB::instance(world);
    if (!levels || !levels->level(settings.restaurant, settings.level)) return std::nullopt;
    const auto wallStart = std::chrono::steady_clock::now();
    engine::HeadlessRunner runner(world);
    clearStage(world, runner);
    world.random().setSeed(settings.seed);
    game::startLevel(world, settings.restaurant, settings.level);
    game::LevelBot bot(world, settings.bot);
    const int frameLimit =
        static_cast<int>(std::ceil(settings.limitSeconds / runner.frameSeconds()));
    int frames = 0;
    runner.frames(2);  // the scene is built at the end of the first frame, started in the next
    frames += 2;
    while (!decided() && frames < frameLimit) {
        if (engine::GameObject* target = bot.nextTap()) {
            runner.tap(*target);  // a press and a release, one frame each
            frames += 2;
        } else {
            runner.frames(1);
            frames += 1;
        }
    }

    AutoplayResult result;
    result.restaurant = settings.restaurant;
    result.level = settings.level;
    result.seed = settings.seed;
    result.decided = decided();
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

int runAutoplay(engine::World& world, const AutoplaySettings& settings) {
    const std::optional<AutoplayResult> result = autoplay(world, settings);
    if (!result) {
        std::cerr << "brasova: there is no level " << settings.level << " in restaurant "
                  << settings.restaurant << " (restaurants 1 to 4, levels 1 to 30)\n";
        return 2;
    }
    if (!result->decided) {
        std::cerr << "brasova: level " << settings.level << " of restaurant " << settings.restaurant
                  << " was still undecided after " << settings.limitSeconds / 60.0
                  << " simulated minutes; counted as lost\n";
    }
    std::cout << result->json() << "\n";
    return result->decided ? 0 : 1;
}

}  // namespace app
