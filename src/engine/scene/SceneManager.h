#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Scene;
class World;

// Creates a scene's objects through World::createObject.
using SceneBuilder = std::function<void(World& world)>;

// A scene being loaded in the background. It is built at the end of the frame it was
// asked for, then held at progress 0.9 until activation is allowed.
class AsyncSceneLoad {
public:
    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = false;
};

// Scenes by name. Loading replaces the active scene at the end of the frame: the old
// scene's objects are destroyed, except those kept with dontDestroyOnLoad.
class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}
    ~SceneManager();

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;

    // False (and one error logged) for a scene nobody registered.
    bool loadScene(std::string_view name);
    // Nullptr for an unknown scene. A second background load replaces a held one.
    std::shared_ptr<AsyncSceneLoad> loadSceneAsync(std::string_view name);
    const std::string& activeSceneName() const;
    // How many scenes have become active, so a frame can tell it shows a new one.
    std::uint64_t activations() const { return activations_; }

    // Told the name of each scene about to become active, before its objects wake (a replay
    // takes or sets the world's state there). One listener; an empty one removes it.
    using ActivationListener = std::function<void(const std::string& scene)>;
    void setActivationListener(ActivationListener listener) {
        activationListener_ = std::move(listener);
    }

    // The world calls this at the end of every frame.
    void processEndOfFrame();

private:
    const SceneBuilder* builderFor(std::string_view name) const;

    World& world_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::optional<std::string> queuedLoad_;
    std::shared_ptr<AsyncSceneLoad> asyncLoad_;
    std::unique_ptr<Scene> heldScene_;
    std::uint64_t activations_ = 0;
    ActivationListener activationListener_;
};

}  // namespace engine
