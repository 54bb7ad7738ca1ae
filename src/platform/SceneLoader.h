#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AsyncSceneLoad;
class World;
}  // namespace engine

namespace platform {

// Scene changes behind a waiting screen, the way a scene-loading package makes them: the
// waiting screen replaces the scene at once, the next scene loads in the background and is
// held there until something on the waiting screen calls activateScene. One change at a time;
// the component lives on an object of its own that outlasts the swaps and goes when the next
// scene is active.
class SceneLoader : public engine::Component {
public:
    static constexpr const char* kObjectName = "SceneLoader";

    // The change under way, or none.
    static inline engine::Handle<SceneLoader> instance;

    // False, with the reason in the log, for an unknown scene or while a change is under way
    // (a second tap on a button changes nothing).
    static bool load(engine::World& world, std::string_view scene, std::string_view waitingScreen);

    const std::string& targetScene() const { return targetScene_; }
    // The background load's progress, 0.9 while it is held.
    float progress() const;
    // The held scene becomes active as soon as it is ready.
    void activateScene();

protected:
    void update() override;

private:
    std::string targetScene_;
    std::shared_ptr<engine::AsyncSceneLoad> load_;
};

}  // namespace platform
