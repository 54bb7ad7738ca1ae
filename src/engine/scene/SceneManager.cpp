/*
 * Load requests only note a name; processEndOfFrame() builds and activates the scene, so no scene
 * is swapped while a frame is running.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) const {
    return builders_.contains(name);
}

const SceneBuilder* SceneManager::builderFor(std::string_view name) const {
    auto it = builders_.find(name);
    if (it != builders_.end()) return &it->second;
    log().error("SceneManager: no scene named \"" + std::string(name) + "\"");
    return nullptr;
}

bool SceneManager::loadScene(std::string_view name) {
    if (!builderFor(name)) return false;
    queuedLoad_ = std::string(name);
    return true;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
    if (!builderFor(name)) return nullptr;
    // A scene held for an earlier request is dropped, and that request's handle never reports
    // done.
    heldScene_.reset();
    asyncLoad_ = std::make_shared<AsyncSceneLoad>();
    asyncLoad_->sceneName_ = std::string(name);
    return asyncLoad_;
}

const std::string& SceneManager::activeSceneName() const {
    return world_.activeScene().name();
}

void SceneManager::processEndOfFrame() {
    if (queuedLoad_) {
        const std::string name = std::move(*queuedLoad_);
        // Emptied before the builder runs, so a load the builder asks for stays queued for the
        // next frame's end.
        queuedLoad_.reset();
        std::unique_ptr<Scene> scene = world_.buildScene(name, *builderFor(name));
        if (activationListener_) activationListener_(name);
        world_.activateScene(std::move(scene));
        ++activations_;
        // A background load waits a frame when a queued load goes first.
        return;
    }
    if (!asyncLoad_) return;
    if (!heldScene_) {
        heldScene_ = world_.buildScene(asyncLoad_->sceneName_, *builderFor(asyncLoad_->sceneName_));
        asyncLoad_->progress_ = 0.9f;
        // Activation comes at the next frame's end at the earliest, even if already allowed, so
        // progress 0.9 can be seen for a frame.
        return;
    }
    if (asyncLoad_->allowActivation_) {
        if (activationListener_) activationListener_(asyncLoad_->sceneName_);
        world_.activateScene(std::move(heldScene_));
        ++activations_;
        asyncLoad_->progress_ = 1.0f;
        asyncLoad_->done_ = true;
        asyncLoad_.reset();
    }
}

}  // namespace engine
