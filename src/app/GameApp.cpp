#include "app/GameApp.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "app/Autoplay.h"
#include "app/Campaign.h"
#include "app/QuitSignals.h"
#include "app/ResizeStorm.h"
#include "app/SaveTransfer.h"
#include "app/SessionStats.h"
#include "app/WindowPlayer.h"
#include "app/replay/DataFingerprint.h"
#include "app/replay/LevelRecorder.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/StoreJson.h"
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
#include "game/level/LevelOutcome.h"
#include "game/level/LevelStart.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/scenes/RestaurantScene.h"
#include "game/scenes/SceneCatalog.h"
#include "platform/LinkOpener.h"
#include "platform/SceneLoader.h"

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

// The window's media (SDL, librsvg, cairo: a hundred shared libraries) load on a thread of
// their own while the game reads its data and builds its first scene.
std::jthread loadMediaMeanwhile() {
    return std::jthread([] {
        try {
            backend::media();
        } catch (const std::runtime_error&) {
            // Opening the window asks again, and says why.
        }
    });
}

}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)) {
    engine::log().setEcho(options_.verbose, true);
}

void GameApp::openStore() {
    std::filesystem::path file = storeFile();
    if ((options_.campaign && !options_.saveDir) || options_.replay) {
        // A campaign or a replay never plays in the player's own save: a store of its own,
        // gone after.
        scratchStore_.emplace();
        file = scratchStore_->path() / engine::PreferenceStore::kFileName;
    }
    world_.setPreferences(std::make_unique<engine::PreferenceStore>(file));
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

std::filesystem::path GameApp::storeFile() const {
    const std::filesystem::path dir =
        options_.saveDir ? *options_.saveDir : engine::PreferenceStore::defaultDirectory();
    return dir / engine::PreferenceStore::kFileName;
}

int GameApp::run() {
    if (options_.validateData) return validateData();
    if (options_.exportSave) return exportSave(storeFile(), *options_.exportSave);
    if (options_.importSave) return importSave(*options_.importSave, storeFile());
    const QuitSignals quitSignals;
    int code = 0;
    try {
        code = play();
    } catch (const engine::HeadlessRunner::Stopped&) {
        // Between two frames: whatever the game stored is whole, and is saved below.
    }
    const int signal = QuitSignals::received();
    if (signal == 0) return code;
    engine::PreferenceStore* store = world_.preferences();
    if (store != nullptr && store->save()) {
        std::cerr << "brasova: " << QuitSignals::name(signal) << ": saved the game to "
                  << store->file().string() << " and quit\n";
    } else {
        std::cerr << "brasova: " << QuitSignals::name(signal) << ": quit without saving\n";
    }
    return 128 + signal;
}

int GameApp::play() {
    const bool windowed = !options_.headless && !options_.campaign;
    const std::jthread mediaLoad = windowed ? loadMediaMeanwhile() : std::jthread();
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
    if (windowed) {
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
    if (options_.replay) return replayLevel();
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
        if (!startChosenLevel(world_, restaurant, level)) {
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
    if (!startChosenLevel(world_, restaurant, level)) {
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

int GameApp::replayLevel() {
    const std::string file = options_.replay->string();
    const replay::ReadResult read = replay::readReplayFile(*options_.replay);
    const std::string refused =
        read.replay ? replay::mismatch(read.replay->start, BRASOVA_VERSION,
                                       replay::dataFingerprint(game::locateDataDirectory()))
                    : read.error;
    if (!refused.empty()) {
        std::cerr << "brasova: cannot play the replay " << file << ": " << refused << "\n";
        return 2;
    }
    const replay::Playback playback = replay::play(world_, *read.replay);
    if (options_.dumpState) {
        std::ofstream out(*options_.dumpState, std::ios::binary | std::ios::trunc);
        out << replay::stateJson(*read.replay, playback);
        if (!out.flush()) {
            std::cerr << "brasova: cannot write " << options_.dumpState->string() << "\n";
            return 1;
        }
    }
    for (const std::string& difference : playback.differences)
        std::cerr << "brasova: the replay went otherwise: " << difference << "\n";
    std::cout << replay::outcomeToJson(playback.outcome).dump() << "\n";
    return playback.differences.empty() ? 0 : 1;
}

bool GameApp::openScene(const std::string& scene) {
    // A level scene plays the store's current restaurant and level: opened alone it would play
    // another restaurant's level in this one's kitchen.
    if (const std::optional<int> restaurant = game::restaurantOfLevelScene(scene)) {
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

replay::LevelRecorder::Settings GameApp::recorderSettings() {
    replay::LevelRecorder::Settings settings;
    settings.folder = world_.preferences()->file().parent_path() / "replays";
    settings.game = BRASOVA_VERSION;
    settings.data = replay::dataFingerprint(game::locateDataDirectory());
    return settings;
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
    BotFinger finger;
    std::optional<ResizeStorm> storm;
    if (options_.resizeStorm > 0)
        storm.emplace(options_.resizeStorm, options_.seed.value_or(1),
                      WindowSize{first.width, first.height});
    int framesAfterStorm = 0;
    SessionStats stats;
    std::uint64_t scenesSeen = world_.scenes().activations();
    // Each level played is kept for playing back; whole microseconds, so it steps the same.
    replay::LevelRecorder recorder(world_, recorderSettings());
    while (window->pumpEvents(world_) && QuitSignals::received() == 0) {
        const auto frameStart = Clock::now();
        const double cpuAtStart = frameLog_ ? FrameLog::threadCpuMs() : 0.0;
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(frameStart - last);
        const double seconds = std::chrono::duration<double>(micros).count();
        if (bot) {
            finger.move(world_, *bot);
            if (bot->finished(seconds)) break;
        }
        if (storm) {
            if (const std::optional<WindowSize> size = storm->sizeFor(presented)) {
                window->resize(size->width, size->height);
                stats.resized();
            }
            if (!bot && storm->over() && ++framesAfterStorm > kFramesAfterStorm) break;
        }
        recorder.step(micros.count());
        last += micros;
        list.clear();
        engine::collectDrawList(world_, list);
        window->present(list);
        const auto presentedAt = Clock::now();
        const double cpuAtPresent = frameLog_ ? FrameLog::threadCpuMs() : 0.0;
        // The new scene's first frame is drawn: what it did not draw belonged to the old. Not
        // the loading screen's: the scene after it often shows much of what went before (the
        // next level of a restaurant), which would otherwise be rasterised again in its first
        // frame.
        if (world_.scenes().activations() != scenesSeen && !platform::SceneLoader::instance) {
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
                             cpuAtPresent - cpuAtStart,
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
