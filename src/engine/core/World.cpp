/*
 * Creates objects, moves them between scenes, finds them and marks them for destruction. Ownership
 * sits in one list at a time, either a parent's children or a scene's roots, and each move takes
 * the shared pointer out of one list and puts it in another. Lookups by path try the active scene
 * before the persistent one. Templates are assembled in a staging scene that is never live, then
 * moved to their destination and woken there. Destroying only flags and queues.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

World::World()
    : clock_(std::make_unique<SystemClock>()),
      audio_(std::make_unique<SilentAudioOutput>()),
      activeScene_(std::make_unique<Scene>("", true)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      stagingScene_(std::make_unique<Scene>("Staging", false)),
      scenes_(*this) {}

World::~World() {
    // Let components release what they hold; nothing is deferred any more. A snapshot:
    // hooks may still create roots.
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        // The copy also shares ownership, so a root stays alive through its teardown even if a
        // hook changes the list.
        const auto roots = scene->roots_;
        for (const auto& root : roots) teardown(*root);
    }
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    Scene& scene = parent ? parent->scene() : creationScene();
    // The key type is private to GameObject and its friends: make_shared needs a public
    // constructor, yet other code can't call it.
    auto object = std::make_shared<GameObject>(GameObject::Key{}, *this, scene, std::move(name));
    GameObject& ref = *object;
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        scene.roots_.push_back(std::move(object));
    }
    markStructureChanged();
    // Comes last because it delivers the waking hooks, which may look at the parent or the scene.
    // The object must already be linked into its owner's list by then.
    ref.refreshActive();
    return ref;
}

GameObject& World::instantiate(std::string_view path, GameObject* parent) {
    const std::size_t slash = path.rfind('/');
    // "ui/Coin" names the copy "Coin".
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (const TemplateBuilder* builder = resources_.findTemplate(path)) {
        return instantiate(*builder, std::move(name), parent);
    }
    // An unknown path still yields an object, since the caller gets a reference: an empty one
    // named "Missing ui/Coin", for example. The empty builder is skipped by the test in the
    // overload below.
    return instantiate(TemplateBuilder{}, "Missing " + std::string(path), parent);
}

GameObject& World::instantiate(const TemplateBuilder& builder, std::string name,
                               GameObject* parent) {
    // Built in the staging scene, which is never live: no component wakes before its
    // fields are set. Moving it into place then wakes the whole copy.
    Scene* previous = buildingScene_;
    buildingScene_ = stagingScene_.get();
    GameObject& root = createObject(std::move(name));
    if (builder) builder(root);
    // Restored, not cleared: a builder may instantiate other templates, and the outer build must
    // carry on in staging afterwards.
    buildingScene_ = previous;
    auto& staging = stagingScene_->roots_;
    auto it = std::find_if(staging.begin(), staging.end(),
                           [&](const auto& p) { return p.get() == &root; });
    if (it == staging.end()) {
        log().error("World: the template builder of \"" + root.name() +
                    "\" moved its own root; it stays where it was put");
        return root;
    }
    root.moveToScene(parent ? parent->scene() : creationScene());
    // Holds the root while it is in neither list; erasing the entry first could release its last
    // owner.
    std::shared_ptr<GameObject> owned = std::move(*it);
    staging.erase(it);
    if (parent) {
        root.parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        root.scene_->roots_.push_back(std::move(owned));
    }
    markStructureChanged();
    root.refreshActive();
    return root;
}

void World::destroy(GameObject& object) {
    // A second call in the same frame is ignored, so an object is queued once. The queue holds
    // weak references and doesn't keep it alive.
    if (object.destroyed_) return;
    object.destroyed_ = true;
    objectsToDestroy_.push_back(object.weak_from_this());
}

void World::destroy(Component& component) {
    if (component.destroyed_) return;
    componentsToDestroy_.push_back(component.weak_from_this());
    // Flagged only after queueing: getComponent stops finding it at once.
    component.destroyed_ = true;
}

void World::dontDestroyOnLoad(GameObject& object) {
    // Only a root has an entry in a scene's root list to hand over; a child is owned by its
    // parent.
    if (object.parent()) {
        log().error("World: dontDestroyOnLoad needs a root object, \"" + object.name() +
                    "\" has a parent");
        return;
    }
    if (object.scene_ == persistentScene_.get()) return;
    auto& roots = object.scene_->roots_;
    auto it =
        std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == roots.end()) return;
    std::shared_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    object.moveToScene(*persistentScene_);
    persistentScene_->roots_.push_back(std::move(owned));
    markStructureChanged();
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    walk([&](GameObject& o) {
        if (o.isDestroyed()) return false;  // nor its children: they go with it
        // Returning false skips an object's children but may not end the walk, so `!found` keeps a
        // later match from replacing the first.
        if (!found && o.compareTag(tag)) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    walk([&](GameObject& o) {
        if (o.isDestroyed()) return false;
        if (o.compareTag(tag)) found.push_back(&o);
        return true;
    });
    return found;
}

GameObject* World::find(std::string_view path) const {
    // "Canvas/TopBar/CoinsImg" splits into "Canvas" and "TopBar/CoinsImg". Without a slash the
    // whole path is the root's name.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (const auto& root : scene->roots_) {
            if (root->name() != rootName || root->isDestroyed()) continue;
            if (rest.empty()) return root.get();
            // Roots may share a name, so a miss below one goes on to the next instead of ending
            // the search.
            if (GameObject* found = root->find(rest)) return found;
        }
    }
    return nullptr;
}

void World::sendApplicationPause(bool paused) {
    if (Input::Observer* observer = input_.observer()) observer->applicationPauseSent(paused);
    walk([&](GameObject& o) {
        const auto components = o.components_;  // hooks may add components
        for (const auto& c : components) {
            // Tested right before each call, because an earlier hook may have disabled this
            // component.
            if (c->isActiveAndEnabled()) c->onApplicationPause(paused);
        }
        return true;
    });
    // A system may end an app in the background without another word: what the hooks wrote
    // is saved with the rest.
    if (paused && preferences_) preferences_->save();
}

}  // namespace engine
