#include "game/scenes/SceneCatalog.h"

#include "engine/core/World.h"
#include "game/scenes/RestaurantScene.h"
#include "game/scenes/SandboxScene.h"

namespace game {

void registerScenes(engine::World& world) {
    world.scenes().registerScene(kSandboxScene, buildSandboxScene);
    registerRestaurantScenes(world);
}

const char* firstScene() {
    return kSandboxScene;
}

const char* firstSceneMusic() {
    return "Sound/menu_music";
}

}  // namespace game
