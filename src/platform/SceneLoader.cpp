/*
 * Changes scene behind a waiting screen, one change at a time. load creates a loader object, shows
 * the waiting screen and starts the background load, while the static instance marks a change in
 * progress. Callers can read progress and let the new scene in with activateScene; update removes
 * the loader once the load is done.
 */
#include "platform/SceneLoader.h"

#include "engine/Log.h"
#include "engine/core/World.h"

namespace platform {
namespace {

bool isKnown(engine::World& world, std::string_view scene) {
    if (world.scenes().hasScene(scene)) return true;
    engine::log().error("SceneLoader: no scene named \"" + std::string(scene) + "\"");
    return false;
}

}  // namespace

bool SceneLoader::load(engine::World& world, std::string_view scene,
                       std::string_view waitingScreen) {
    if (SceneLoader* busy = instance.get()) {
        engine::log().info("SceneLoader: still loading \"" + busy->targetScene_ + "\", \"" +
                           std::string(scene) + "\" is not loaded");
        return false;
    }
    // Both names are checked before anything is created, so a refused change leaves no loader
    // behind.
    if (!isKnown(world, scene) || !isKnown(world, waitingScreen)) return false;

    engine::GameObject& object = world.createObject(kObjectName);
    // The loader has to outlive the swap to the waiting screen and the one to the target scene.
    world.dontDestroyOnLoad(object);
    auto& loader = object.addComponent<SceneLoader>();
    instance = loader.handleAs<SceneLoader>();
    loader.targetScene_ = std::string(scene);
    // The waiting screen is swapped in at the end of this frame, before the background build.
    world.scenes().loadScene(waitingScreen);
    loader.load_ = world.scenes().loadSceneAsync(scene);
    engine::log().info("SceneLoader: loading \"" + loader.targetScene_ + "\" behind \"" +
                       std::string(waitingScreen) + "\"");
    return true;
}

float SceneLoader::progress() const {
    return load_ ? load_->progress() : 0.0f;
}

void SceneLoader::activateScene() {
    if (load_) load_->setAllowSceneActivation(true);
}

void SceneLoader::update() {
    // A loader without a load falls through and is removed as well.
    if (load_ && !load_->isDone()) return;
    // Free for the next change from the next scene's first frame on.
    instance = {};
    world().destroy(gameObject());
}

}  // namespace platform
