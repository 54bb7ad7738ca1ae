/*
 * Brings up the whole game headless and drives it by simulated taps into a crowded level. The
 * constructor loads the data, fills the world and waits for the sound clips before painting a
 * first frame. From then on frames(), seconds() and tap() all advance the game through frame(),
 * and reachTheRush() combines them, so waiting for something means painting the frames in between.
 */
#include "BusyLevel.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/SpriteLoader.h"
#include "engine/input/Input.h"
#include "engine/render/DrawCollector.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/store/PreferenceStore.h"
#include "game/GameData.h"
#include "game/GameSetup.h"
#include "game/audio/SynthesizedSounds.h"
#include "game/core/DataRoot.h"
#include "game/customers/PlayerController.h"
#include "game/level/LevelStart.h"
#include "game/scenes/RestaurantScene.h"

namespace bench {

namespace {

// The window's allowance of rasterising a frame, so that a frame costs what it would there.
backend::SdlRenderer::Budgets windowBudgets() {
    backend::SdlRenderer::Budgets budgets;
    budgets.raster =
        std::make_unique<backend::TimedRasterBudget>(backend::kWindowRasterTimePerFrame);
    return budgets;
}

}  // namespace

// `root` is declared before `target` in the struct, so it is already built when `target` takes it.
// Swapping the two members would pass on an unconstructed root.
Game::Game(int width, int height) : target(root, width, height, windowBudgets()) {
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    game::GameDataResult data =
        game::loadGameData(game::locateDataDirectory(), backend::AssetRoot::locate().directory());
    if (!data.ok()) throw std::runtime_error("the game data does not load");
    world.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    world.setPreferences(std::make_unique<engine::PreferenceStore>(saves / "prefs.sqlite3"));
    world.resources().sprites().setLoader(backend::makeSpriteLoader(root));
    // As in the window: every clip is made on worker threads from the start, so none is
    // synthesised in the middle of a frame.
    game::installGame(world, {.withSamples = true, .firstMusic = game::kLevelMusic});
    // Blocks until each clip is finished, so the workers do not compete with the frames measured
    // later.
    for (const std::string& clip : game::synthesizedClipPaths())
        world.resources().clips().get(clip)->samples.wait();
    game::startGame(world, std::move(data.data));
    frame();
}

Game::~Game() {
    std::filesystem::remove_all(saves);
}

void Game::frame() {
    world.step(kFrame);
    list.clear();
    engine::collectDrawList(world, list);
    target.present(list);
}

void Game::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void Game::seconds(double seconds) {
    // Rounds up, so at least the time asked for passes: 1.5 s is 90 frames, and 0.01 s is still
    // one.
    frames(static_cast<int>(std::ceil(seconds / kFrame)));
}

void Game::tap(const std::string& path) {
    const engine::GameObject* object = world.find(path);
    if (!object) throw std::runtime_error("nothing to tap at " + path);
    // Taken once for both events: the press may move or destroy the object, so `object` is not
    // read after the first frame.
    const engine::Vec2 at = engine::canvasCentreOf(*object);
    world.input().pushPointer(engine::PointerEvent::Phase::Down, at);
    frame();
    world.input().pushPointer(engine::PointerEvent::Phase::Up, at);
    frame();
}

int customersOrdering(engine::World& world) {
    int ordering = 0;
    for (engine::GameObject* customer :
         world.findGameObjectsWithTag(game::PlayerController::kTag)) {
        if (const auto* c = customer->getComponent<game::PlayerController>(); c && c->isOrder)
            ++ordering;
    }
    return ordering;
}

void reachTheRush(Game& game) {
    engine::World& world = game.world;
    // Stored before startLevel() so that the level begins with the upgrades in place.
    for (const char* key :
         {"CokeMachineUpgrade", "BurgerPanUpgrade", "HotdogPanUpgrade", "FryUpgrade"}) {
        world.preferences()->setInt(key, 3);
    }
    if (!game::startLevel(world, 1, 30)) throw std::runtime_error("no level 30 in the diner");
    // tap() throws if its object does not exist, so the scene gets two frames before the popup is
    // looked up.
    game.frames(2);
    game.tap("Canvas/MissionPopup/btn-play");
    // Each round is two frames of tap and 90 of waiting, so the nine rounds take 828 frames, or
    // 13.8 simulated seconds.
    for (const char* station : {"BurgerStation", "HotDogSausageTap", "FriedTap"}) {
        for (int pan = 0; pan < 3; ++pan) {
            game.tap(std::string("Canvas/Kitchen/Back/") + station);
            game.seconds(1.5);
        }
    }
    // Waits at most 60 times half a second, 30 simulated seconds, and not at all if four are
    // already ordering. The loop can also end by running out of waits, so the count is checked
    // again below.
    for (int wait = 0; wait < 60 && customersOrdering(world) < 4; ++wait) game.seconds(0.5);
    if (customersOrdering(world) < 4) throw std::runtime_error("the rush never came");
}

}  // namespace bench
