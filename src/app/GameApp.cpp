#include "app/GameApp.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "app/Autoplay.h"
#include "app/Campaign.h"
#include "app/ResizeStorm.h"
#include "app/SessionStats.h"
#include "app/WindowPlayer.h"
#include "backend/AssetRoot.h"
#include "backend/Media.h"
#include "backend/SpriteLoader.h"
#include "engine/Log.h"
#include "engine/render/DrawCollector.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/GameData.h"
#include "game/GameSetup.h"
#include "game/bot/PlayerModel.h"
#include "game/core/DataRoot.h"
#include "game/core/SceneNames.h"
#include "game/level/LevelStart.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/RestaurantScene.h"
#include "game/scenes/SceneCatalog.h"
#include "platform/LinkOpener.h"

namespace app {
namespace {

// --player, checked by the command line; the expert without it.
game::PlayerKind playerOf(const Options& options) {
    return game::playerKindNamed(options.player.value_or("expert"))
        .value_or(game::PlayerKind::Expert);
}

// Without vsync (a software renderer) the loop would spin: it sleeps to the game's 60 frames
// a second. With vsync the display paces it, at most 144 a second, since a hidden window's
// present need not wait.
constexpr auto kShortestFrame = std::chrono::microseconds(1'000'000 / 60);
constexpr auto kShortestPacedFrame = std::chrono::microseconds(1'000'000 / 144);
// Frames a resize storm alone lets pass after its last resize, before the window closes.
constexpr int kFramesAfterStorm = 120;

// 2 for "Restaurant2"; nothing for a scene that is no restaurant's.
std::optional<int> restaurantOfScene(std::string_view scene) {
    constexpr std::string_view kPrefix = "Restaurant";
    if (!scene.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = scene.substr(kPrefix.size());
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)) {
    engine::log().setEcho(options_.verbose, true);
}

void GameApp::openStore() {
    std::filesystem::path dir =
        options_.saveDir ? *options_.saveDir : engine::PreferenceStore::defaultDirectory();
    if (options_.campaign && !options_.saveDir) {
        // A campaign never plays in the player's own save: a store of its own, gone after.
        scratchStore_.emplace();
        dir = scratchStore_->path();
    }
    world_.setPreferences(
        std::make_unique<engine::PreferenceStore>(dir / engine::PreferenceStore::kFileName));
    engine::log().info("Save store: " + world_.preferences()->file().string());
}

int GameApp::validateData() const {
    const std::filesystem::path dir =
        options_.validateData->empty() ? game::locateDataDirectory() : *options_.validateData;
    const game::GameDataResult result =
        game::loadGameData(dir, backend::AssetRoot::locate().directory());
    for (const std::string& line : result.errors) std::cerr << line << "\n";
    if (!result.ok()) {
        std::cerr << "brasova: " << result.errors.size() << " problem"
                  << (result.errors.size() == 1 ? "" : "s") << " in the game data in "
                  << dir.string() << "\n";
        return 1;
    }
    std::cout << "The game data in " << dir.string() << " is sound.\n";
    return 0;
}

int GameApp::run() {
    if (options_.validateData) return validateData();
    const backend::AssetRoot assets = backend::AssetRoot::locate();
    // The game refuses to run on damaged data rather than misbehave.
    game::GameDataResult data = game::loadGameData(game::locateDataDirectory(), assets.directory());
    if (!data.ok()) {
        for (const std::string& line : data.errors) std::cerr << line << "\n";
        std::cerr << "brasova: the game data is damaged; reinstall the game or restore data/\n";
        return 1;
    }
    if (options_.frameLog) {
        try {
            frameLog_.emplace(*options_.frameLog);
        } catch (const std::runtime_error& e) {
            std::cerr << "brasova: " << e.what() << "\n";
            return 1;
        }
    }
    openStore();
    world_.resources().sprites().setLoader(backend::makeSpriteLoader(assets));
    game::SetupOptions setup;
    setup.dailyRewardsDebug = options_.dailyDebug;
    if (!options_.headless && !options_.campaign) {
        // Only the window makes sound and opens links; a campaign never opens one.
        setup.withSamples = true;
        platform::setLinkOpener(std::make_unique<platform::DesktopLinkOpener>());
        const bool startsInALevel = options_.start || options_.autoplay;
        setup.firstMusic = startsInALevel ? game::kLevelMusic : game::firstSceneMusic();
    }
    game::installGame(world_, setup);
    if (options_.campaign && world_.preferences()->hasKey(game::keys::initialCoinsGemsGiven)) {
        std::cerr << "brasova: --campaign starts from a fresh store, and "
                  << world_.preferences()->file().string() << " holds a game\n";
        return 2;
    }
    game::startGame(world_, std::move(data.data));
    if (options_.campaign) {
        CampaignSettings settings;
        settings.seed = options_.seed.value_or(1);
        settings.policy = game::upgradePolicyNamed(options_.policy.value_or("balanced"))
                              .value_or(game::UpgradePolicy::Balanced);
        settings.player = playerOf(options_);
        const int code = runCampaign(world_, settings);
        world_.preferences()->save();
        return code;
    }
    for (const auto& [key, level] : options_.upgrades) world_.preferences()->setInt(key, level);
    if (options_.autoplay && options_.headless) {
        AutoplaySettings settings;
        settings.restaurant = options_.autoplay->restaurant;
        settings.level = options_.autoplay->level;
        settings.seed = options_.seed.value_or(1);
        settings.levels = options_.levels;
        settings.bot.player = playerOf(options_);
        const int code = runAutoplay(world_, settings);
        world_.preferences()->save();
        return code;
    }
    if (options_.autoplay) return autoplayInWindow(assets);
    if (options_.seed) world_.random().setSeed(*options_.seed);
    if (options_.tour) {
        game::startLevel(world_, 1, 1);
        Tour tour(world_);
        const int code = runWindowed(assets, &tour);
        world_.preferences()->save();
        return code;
    }
    if (options_.start) {
        const auto [restaurant, level] = *options_.start;
        if (!game::startLevel(world_, restaurant, level)) {
            std::cerr << "brasova: there is no level " << level << " in restaurant " << restaurant
                      << " (restaurants 1 to 4, levels 1 to 30)\n";
            return 2;
        }
    } else if (options_.scene) {
        if (!openScene(*options_.scene)) return 2;
    } else if (!world_.scenes().loadScene(game::names::mapScene)) {
        // The map shows the store's progress; a new player goes on into level 1 from there.
        std::cerr << "brasova: there is no map scene\n";
        return 1;
    }
    const int code = options_.headless ? runHeadless(assets) : runWindowed(assets, nullptr);
    // A clean exit keeps what the player did.
    world_.preferences()->save();
    return code;
}

int GameApp::autoplayInWindow(const backend::AssetRoot& assets) {
    // The bot plays in the window at the game's own pace, for watching it.
    world_.random().setSeed(options_.seed.value_or(1));
    const auto [restaurant, level] = *options_.autoplay;
    if (!game::startLevel(world_, restaurant, level)) {
        std::cerr << "brasova: there is no level " << level << " in restaurant " << restaurant
                  << " (restaurants 1 to 4, levels 1 to 30)\n";
        return 2;
    }
    LevelWatch bot(world_, options_.levels,
                   {.player = playerOf(options_), .seed = options_.seed.value_or(1)});
    const int code = runWindowed(assets, &bot);
    world_.preferences()->save();
    return code;
}

bool GameApp::openScene(const std::string& scene) {
    // A level scene plays the store's current restaurant and level: opened alone it would play
    // another restaurant's level in this one's kitchen.
    if (const std::optional<int> restaurant = restaurantOfScene(scene)) {
        if (game::startRestaurant(world_, *restaurant)) return true;
    }
    if (world_.scenes().loadScene(scene)) return true;
    std::cerr << "brasova: there is no scene \"" << scene << "\"\n";
    return false;
}

int GameApp::runHeadless(const backend::AssetRoot& assets) {
    engine::HeadlessRunner runner(world_);
    world_.setScreenSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
    runner.frames(2);  // the scene is built at the end of the first frame, started in the next
    for (const auto& step : options_.script) {
        if (step.tap.empty()) {
            runner.seconds(step.wait);
        } else if (!runner.tap(step.tap)) {
            std::cerr << "brasova: nothing to tap at \"" << step.tap << "\"\n";
            return 2;
        }
    }
    runner.seconds(options_.seconds);
    if (!options_.screenshot) return 0;
    try {
        const auto target = backend::media().openCanvas(assets, options_.width, options_.height);
        engine::DrawList list;
        engine::collectDrawList(world_, list);
        target->present(list);
        if (const std::string error = target->savePng(*options_.screenshot); !error.empty()) {
            std::cerr << "brasova: cannot write the screenshot to " << *options_.screenshot << ": "
                      << error << "\n";
            return 1;
        }
    } catch (const std::runtime_error& e) {
        std::cerr << "brasova: cannot render headless: " << e.what() << "\n";
        return 1;
    }
    std::cout << "Saved " << options_.screenshot->string() << "\n";
    return 0;
}

int GameApp::runWindowed(const backend::AssetRoot& assets, WindowPlayer* bot) {
    std::unique_ptr<backend::MediaWindow> window;
    const backend::PixelSize first = options_.sizeGiven
                                         ? backend::PixelSize{options_.width, options_.height}
                                         : backend::kWindowStartSize;
    try {
        window = backend::media().openWindow(assets, "Brasova", first);
    } catch (const std::runtime_error& e) {
        std::cerr << "brasova: cannot open a window: " << e.what()
                  << "\n(use --headless without a display)\n";
        return 1;
    }
    backend::MediaAudio* audio = nullptr;  // the world owns it
    if (auto output = backend::media().openAudio()) {
        audio = output.get();
        world_.setAudioOutput(std::move(output));
    }

    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const auto shortestFrame = window->pacedByDisplay() ? kShortestPacedFrame : kShortestFrame;
    auto last = Clock::now();
    auto lastPresented = started_;
    engine::DrawList list;
    SessionEvents events;
    int presented = 0;
    std::optional<engine::Vec2> pressed;  // the bot's finger, lifted the frame after it lands
    std::optional<ResizeStorm> storm;
    if (options_.resizeStorm > 0)
        storm.emplace(options_.resizeStorm, options_.seed.value_or(1),
                      WindowSize{first.width, first.height});
    int framesAfterStorm = 0;
    SessionStats stats;
    std::uint64_t scenesSeen = world_.scenes().activations();
    while (window->pumpEvents(world_)) {
        const auto frameStart = Clock::now();
        const double seconds = std::chrono::duration<double>(frameStart - last).count();
        if (bot) {
            if (pressed) {
                world_.input().pushPointer(engine::PointerEvent::Phase::Up, *pressed);
                pressed.reset();
            } else if (bot->nextTap()) {
                pressed = bot->tapPoint();
                world_.input().pushPointer(engine::PointerEvent::Phase::Down, *pressed);
            }
            if (bot->finished(seconds)) break;
        }
        if (storm) {
            if (const std::optional<WindowSize> size = storm->sizeFor(presented)) {
                window->resize(size->width, size->height);
                stats.resized();
            }
            if (!bot && storm->over() && ++framesAfterStorm > kFramesAfterStorm) break;
        }
        world_.step(static_cast<float>(seconds));
        last = frameStart;
        list.clear();
        engine::collectDrawList(world_, list);
        window->present(list);
        const auto presentedAt = Clock::now();
        if (world_.scenes().activations() != scenesSeen) {
            // The new scene's first frame is drawn: what it did not draw belonged to the old.
            scenesSeen = world_.scenes().activations();
            window->releaseUnshown();
            world_.audio().releaseIdle();
            world_.resources().clips().releaseUnshared();
        }
        if (++presented == 1) engine::log().info("First frame presented");
        stats.frame(Milliseconds(Clock::now() - frameStart).count());
        if (frameLog_) {
            events.collect(world_, *frameLog_);
            if (audio)
                for (std::string& path : audio->takeFirstPlays()) frameLog_->note("sound " + path);
            frameLog_->frame(Milliseconds(frameStart - started_).count(),
                             Milliseconds(presentedAt - frameStart).count(),
                             Milliseconds(presentedAt - lastPresented).count());
        }
        lastPresented = presentedAt;
        if (options_.quitAfterFrames > 0 && presented >= options_.quitAfterFrames) break;
        const auto spent = Clock::now() - frameStart;
        if (spent < shortestFrame) std::this_thread::sleep_for(shortestFrame - spent);
    }
    if (options_.stats) std::cout << stats.summary() << std::endl;
    // The mixer goes before the window closes SDL down; sources still holding voices talk
    // to the silent stand-in from here on.
    world_.setAudioOutput(std::make_unique<engine::SilentAudioOutput>());
    return 0;
}

}  // namespace app
