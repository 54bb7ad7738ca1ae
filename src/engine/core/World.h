#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Viewport.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Everything of one running game: the scenes and their objects, time, the schedulers,
// tweens, resources, input, random numbers and the local clock. Knows nothing of the game.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // One frame, in this order:
    //   input events -> Start of new components -> fixed steps (0.02 s each, capped) ->
    //   Update -> delayed calls and coroutines due -> tweens -> LateUpdate ->
    //   deferred destroys and a queued scene change.
    // Rendering follows, outside the world.
    void step(float realDeltaSeconds);

    // A new object, as a root of the scene being built (or of the active scene), or as
    // the last child of `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A copy of the template at `path`, placed under `parent` keeping its local placement
    // (or as a root of the active scene). Its components wake once the builder is done.
    // A missing template logs one error and gives an empty placeholder object.
    GameObject& instantiate(std::string_view path, GameObject* parent = nullptr);
    GameObject& instantiate(const TemplateBuilder& builder, std::string name,
                            GameObject* parent = nullptr);

    // Deferred to the end of the frame; safe from anywhere, also for the running object.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Keeps a root object alive across scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // Active objects of the live scenes only. Lookups skip objects destroyed this frame and
    // their children.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    // "Root" or "Root/child/grandchild", in the active scene, then the persistent one.
    GameObject* find(std::string_view path) const;
    template <class T>
    T* findObjectOfType() const;

    // Every object of the live scenes in drawing order (active scene, then the persistent
    // one; parents before children, siblings in order). `visit` returns false to skip the
    // subtree.
    template <class Visit>
    void walk(Visit&& visit) const;
    // The same objects, top-most first (the order taps are tested in).
    template <class Visit>
    void walkTopMostFirst(Visit&& visit) const;

    // The application went to the background (true) or came back (false). Going, the store
    // is saved once the components have heard of it.
    void sendApplicationPause(bool paused);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    CoroutineRunner& coroutines() { return coroutines_; }
    TweenManager& tweens() { return tweens_; }
    SceneManager& scenes() { return scenes_; }
    Resources& resources() { return resources_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    // The output the world is shown on, in pixels, as the backend last reported it.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    // Where on that output the canvas is fitted, drawn and tapped; the whole of it by default.
    const Viewport& viewport() const { return viewport_; }
    void setViewport(Viewport viewport) { viewport_ = viewport; }
    // Every label's font size is multiplied by this (a reader's text-size setting).
    float textScale() const { return textScale_; }
    void setTextScale(float scale) { textScale_ = scale; }
    Clock& clock() { return *clock_; }
    void setClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
    AudioOutput& audio() { return *audio_; }
    // The device's save store; absent until the app (or a test) provides one.
    PreferenceStore* preferences() { return preferences_.get(); }
    void setPreferences(std::unique_ptr<PreferenceStore> store) { preferences_ = std::move(store); }
    void setAudioOutput(std::unique_ptr<AudioOutput> output) { audio_ = std::move(output); }

    Scene& activeScene() const { return *activeScene_; }
    Scene& persistentScene() const { return *persistentScene_; }

    // Called by the tree when objects or components are added, moved or removed.
    void markStructureChanged() { structureChanged_ = true; }

private:
    friend class SceneManager;

    template <class Hook>
    void forEachRunnable(Hook&& hook);
    template <class Visit>
    static void walkFrom(GameObject& object, Visit& visit);
    // False once `visit` said stop.
    template <class Visit>
    static bool walkTopMostFrom(GameObject& object, Visit& visit);
    void rebuildUpdateList();
    void runStarts();
    void flushDestroyed();
    void teardown(GameObject& object);
    void teardown(Component& component);
    void removeFromTree(GameObject& object);
    // Scene swaps, used by the scene manager at the end of a frame.
    std::unique_ptr<Scene> buildScene(const std::string& name, const SceneBuilder& builder);
    void activateScene(std::unique_ptr<Scene> scene);
    Scene& creationScene() const { return buildingScene_ ? *buildingScene_ : *activeScene_; }

    Time time_;
    DelayedCalls delayedCalls_;
    CoroutineRunner coroutines_;
    TweenManager tweens_;
    Resources resources_;
    Random random_;
    Input input_;
    Vec2 screenSize_{1920.0f, 1080.0f};
    Viewport viewport_;
    float textScale_ = 1.0f;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<PreferenceStore> preferences_;

    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> stagingScene_;  // never live: templates are built here
    Scene* buildingScene_ = nullptr;
    SceneManager scenes_;

    std::vector<Component*> updateList_;  // rebuilt before a frame when the tree changed
    std::vector<Component*> startList_;   // those of updateList_ still to start
    bool structureChanged_ = true;
    std::vector<std::weak_ptr<GameObject>> objectsToDestroy_;
    std::vector<std::weak_ptr<Component>> componentsToDestroy_;
};

template <class Visit>
void World::walkFrom(GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy() || !visit(object)) return;
    for (std::size_t i = 0; i < object.children_.size(); ++i) walkFrom(*object.children_[i], visit);
}

template <class Visit>
void World::walk(Visit&& visit) const {
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (std::size_t i = 0; i < scene->roots_.size(); ++i) walkFrom(*scene->roots_[i], visit);
    }
}

template <class Visit>
bool World::walkTopMostFrom(GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy()) return true;
    for (std::size_t i = object.children_.size(); i-- > 0;) {
        if (!walkTopMostFrom(*object.children_[i], visit)) return false;
    }
    return visit(object);
}

template <class Visit>
void World::walkTopMostFirst(Visit&& visit) const {
    for (const Scene* scene : {persistentScene_.get(), activeScene_.get()}) {
        for (std::size_t i = scene->roots_.size(); i-- > 0;) {
            if (!walkTopMostFrom(*scene->roots_[i], visit)) return;
        }
    }
}

template <class T>
T* World::findObjectOfType() const {
    T* found = nullptr;
    walk([&](GameObject& o) {
        // One going this frame is no answer, nor are its children.
        if (found || !o.activeInHierarchy() || o.isDestroyed()) return false;
        found = o.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

}  // namespace engine
