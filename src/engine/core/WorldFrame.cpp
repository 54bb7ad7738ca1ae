// The frame loop of the world and the end-of-frame flush.
#include <algorithm>

#include "engine/Log.h"
#include "engine/core/Snapshot.h"
#include "engine/core/World.h"

namespace engine {

void World::step(float realDeltaSeconds) {
    const int fixedSteps = time_.beginFrame(realDeltaSeconds);
    input_.dispatch(*this);
    audio_->update(realDeltaSeconds);
    if (structureChanged_) rebuildUpdateList();
    runStarts();
    time_.inFixedStep_ = true;
    for (int i = 0; i < fixedSteps; ++i) forEachRunnable([](Component& c) { c.fixedUpdate(); });
    time_.inFixedStep_ = false;
    forEachRunnable([](Component& c) { c.update(); });
    delayedCalls_.runDue(time_.time());
    coroutines_.resumeDue(time_);
    tweens_.update(time_.deltaTime(), time_.unscaledDeltaTime());
    forEachRunnable([](Component& c) { c.lateUpdate(); });
    flushDestroyed();
    scenes_.processEndOfFrame();
    flushDestroyed();
}

void World::rebuildUpdateList() {
    updateList_.clear();
    startList_.clear();
    const std::function<void(GameObject&)> collect = [&](GameObject& o) {
        for (const auto& c : o.components_) {
            if (!c->runsEachFrame()) continue;
            updateList_.push_back(c.get());
            if (!c->started_) startList_.push_back(c.get());
        }
        for (const auto& child : o.children_) collect(*child);
    };
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (const auto& root : scene->roots_) collect(*root);
    }
    structureChanged_ = false;
}

// The list holds every component that existed when the frame began. Components added since
// are not in it (they start next frame); destroyed ones stay allocated until the flush.
template <class Hook>
void World::forEachRunnable(Hook&& hook) {
    for (Component* c : updateList_) {
        if (c->started_ && c->awoken_ && c->isActiveAndEnabled()) hook(*c);
    }
}

// Only the components not started yet are looked at; a started one leaves the list.
void World::runStarts() {
    std::erase_if(startList_, [](const Component* c) { return c->started_; });
    for (Component* c : startList_) {
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }
}

void World::teardown(Component& c) {
    coroutines_.stopAll(&c);
    delayedCalls_.cancelAll(&c);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    if (c.awoken_) {
        c.awoken_ = false;  // a component is torn down once, however it was reached
        c.onDestroy();
    }
    c.destroyed_ = true;
}

void World::teardown(GameObject& object) {
    object.destroyed_ = true;
    // Inactive before the hooks run, as it would be after a deactivation: they may not
    // start coroutines on it any more.
    object.activeInHierarchy_ = false;
    tweens_.cancel(object);
    // Snapshots: hooks may add or move components and children. Those moved away from this
    // object are not part of its destruction any more.
    const Snapshot components(object.components_);
    for (const auto& c : components) {
        if (c->owner_ == &object) teardown(*c);
    }
    const Snapshot children(object.children_);
    for (const auto& child : children) {
        if (child->parent_ == &object) teardown(*child);
    }
}

void World::removeFromTree(GameObject& object) {
    auto& list = object.ownerList();
    std::erase_if(list, [&](const auto& p) { return p.get() == &object; });
    markStructureChanged();
}

void World::flushDestroyed() {
    // Hooks run here may destroy more; a few rounds settle any sane chain.
    constexpr int kMaxRounds = 16;
    for (int round = 0; round < kMaxRounds; ++round) {
        if (objectsToDestroy_.empty() && componentsToDestroy_.empty()) return;
        const Snapshot components(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (const auto& weak : components) {
            const auto c = weak.lock();
            if (!c) continue;
            teardown(*c);
            std::erase_if(c->owner_->components_, [&](const auto& p) { return p == c; });
            markStructureChanged();
        }
        const Snapshot objects(objectsToDestroy_);
        objectsToDestroy_.clear();
        for (const auto& weak : objects) {
            const auto o = weak.lock();
            if (!o) continue;
            teardown(*o);
            removeFromTree(*o);
        }
    }
    log().error("World: destroy callbacks kept destroying more objects; the rest waits a frame");
}

std::unique_ptr<Scene> World::buildScene(const std::string& name, const SceneBuilder& builder) {
    auto scene = std::make_unique<Scene>(name, false);
    Scene* previous = buildingScene_;
    buildingScene_ = scene.get();
    builder(*this);
    buildingScene_ = previous;
    return scene;
}

void World::activateScene(std::unique_ptr<Scene> scene) {
    const auto oldRoots = activeScene_->roots_;
    for (const auto& root : oldRoots) teardown(*root);
    std::unique_ptr<Scene> old = std::exchange(activeScene_, std::move(scene));
    old.reset();
    markStructureChanged();
    activeScene_->live_ = true;
    // A snapshot: a root's awake may move it to the persistent scene (a singleton does).
    const auto roots = activeScene_->roots_;
    for (const auto& root : roots) {
        if (!root->parent_) root->refreshActive();
    }
}

}  // namespace engine
