#include "BusyLevel.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/SpriteLoader.h"
#include "engine/render/DrawCollector.h"
#include "engine/store/PreferenceStore.h"
#include "game/GameData.h"
#include "game/GameSetup.h"
#include "game/audio/SynthesizedSounds.h"
#include "game/core/DataRoot.h"
#include "game/customers/PlayerController.h"
#include "game/level/LevelStart.h"

namespace bench {

Game::Game(int width, int height) : target(root, width, height) {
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
    game::installGame(world, {.withSamples = true, .preloadClips = game::synthesizedClipPaths()});
    for (const std::string& clip : game::synthesizedClipPaths())
        world.resources().clips().get(clip);
    game::startGame(world, std::move(data.data));
    run.frames(1);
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
    for (const char* key :
         {"CokeMachineUpgrade", "BurgerPanUpgrade", "HotdogPanUpgrade", "FryUpgrade"}) {
        world.preferences()->setInt(key, 3);
    }
    if (!game::startLevel(world, 1, 30)) throw std::runtime_error("no level 30 in the diner");
    game.run.frames(2);
    game.run.tap("Canvas/MissionPopup/btn-play");
    for (const char* station : {"BurgerStation", "HotDogSausageTap", "FriedTap"}) {
        for (int pan = 0; pan < 3; ++pan) {
            game.run.tap(std::string("Canvas/Kitchen/Back/") + station);
            game.run.seconds(1.5);
        }
    }
    for (int wait = 0; wait < 60 && customersOrdering(world) < 4; ++wait) game.run.seconds(0.5);
    if (customersOrdering(world) < 4) throw std::runtime_error("the rush never came");
    for (int i = 0; i < 30; ++i) game.frame();
}

}  // namespace bench
