/*
 * Ties each scene name to the function that builds it, so a scene can be loaded by name alone.
 * Also names the music of the first scene.
 */
#include "game/scenes/SceneCatalog.h"

#include "engine/core/World.h"
#include "game/core/SceneNames.h"
#include "game/scenes/InteriorScene.h"
#include "game/scenes/LoadScreenScene.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/RestaurantScene.h"
#include "game/scenes/SandboxScene.h"

namespace game {

void registerScenes(engine::World& world) {
    world.scenes().registerScene(kSandboxScene, buildSandboxScene);
    world.scenes().registerScene(kLoadScreenScene, buildLoadScreenScene);
    world.scenes().registerScene(names::interiorScene, buildInteriorScene);
    world.scenes().registerScene(names::mapScene, buildMapScene);
    // Adds its own names, one per restaurant, so they aren't listed here.
    registerRestaurantScenes(world);
}

const char* firstSceneMusic() {
    return kMapMusic;
}

}  // namespace game
