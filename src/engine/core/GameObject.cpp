/*
 * Keeps the object tree and tells components when their object becomes active or inactive. An
 * object in the tree is held by one list, its parent's children_ or its scene's roots_, while
 * parent_ is a plain back pointer, so re-parenting moves the shared_ptr from list to list.
 * setActive() and setParent() both end in refreshActive(), which recomputes activeInHierarchy_ and
 * carries a change down through the components first and then the children.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Snapshot.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(Key, World& world, Scene& scene, std::string name)
    : world_(&world), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

GameObject::ChildList& GameObject::ownerList() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Strict: an object does not count as its own child, which is why setParent() tests for itself
// separately.
bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Such a move would close a loop in the tree, and walks along parent_ or down children_ would
    // not end.
    if (newParent == this || (newParent && newParent->isChildOf(*this))) {
        log().error("GameObject: cannot put \"" + name_ + "\" under its own descendant \"" +
                    newParent->name_ + "\"");
        return;
    }
    // Read before the move, since the world matrix depends on the current parent.
    const Affine2 worldBefore = transform_.worldMatrix();

    ChildList& from = ownerList();
    auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Holds the object between the two lists; without it, erasing the entry could free the object
    // in the middle of the move.
    std::shared_ptr<GameObject> self = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    if (newParent) {
        // The whole subtree changes scene with its root. A move to no parent keeps the current
        // scene and makes the object one of its roots.
        if (newParent->scene_ != scene_) moveToScene(*newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }

    const Affine2 parentWorld = parent_ ? parent_->transform_.worldMatrix() : Affine2{};
    // Under a parent scaled to nothing no placement keeps the world one: keep the local.
    if (worldPositionStays && parentWorld.invertible()) {
        // Undoes the new parent's placement: under an unscaled, unrotated parent at x = 100, an
        // object at world x = 130 gets local x = 30.
        const Affine2 local = parentWorld.inverse() * worldBefore;
        transform_.setLocalPosition({local.tx, local.ty});
        transform_.setLocalRotation(local.rotationDegrees());
        transform_.setLocalScale(local.scale());
    }
    world_->markStructureChanged();
    // Left until last because it may run hooks, which then find the lists, scene and transform
    // already in place.
    refreshActive();
}

void GameObject::moveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& c : children_) c->moveToScene(scene);
}

std::size_t GameObject::siblingIndex() const {
    const ChildList& list = const_cast<GameObject*>(this)->ownerList();
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    // An object that is not in the list gets the list's length.
    return static_cast<std::size_t>(it - list.begin());
}

void GameObject::setSiblingIndex(std::size_t index) {
    ChildList& list = ownerList();
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::shared_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // The index counts places after this object has been taken out: moving A to 1 in A, B, C gives
    // B, A, C. An index past the end puts it last.
    const std::size_t at = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    world_->markStructureChanged();
}

// Walks one name per level: "Arm/Hand" looks for a child Arm and then for Hand among its children.
// Inactive objects are found too. The first match at each level is final, so a later sibling of
// the same name is not searched. An empty path gives null.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& c : node->children_) {
            if (c->name_ == part && !c->destroyed_) {
                next = c.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

void GameObject::attachComponent(std::shared_ptr<Component> component) {
    // Set before activation is delivered, because the hooks may reach the object and the world
    // through it.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    world_->markStructureChanged();
    if (activeInHierarchy_) deliverActivation(ref);
}

// Brings a component up to date with an active object. Each flag is set before its hook is called,
// so a hook that leads back here does not run twice.
void GameObject::deliverActivation(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Checked only now, because awake() may have disabled the component or deactivated the object.
    if (c.enabled_ && !c.enabledCalled_ && activeInHierarchy_) {
        c.enabledCalled_ = true;
        c.onEnable();
    }
}

void GameObject::deliverDeactivation(Component& c) {
    // Coroutines stop with their object's deactivation; delayed calls carry on.
    world_->coroutines().stopAll(&c);
    // A component that never got its onEnable(), such as one that was disabled, gets no
    // onDisable() either.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
}

void GameObject::refreshActive() {
    // A root takes its scene's live state in place of a parent's.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_->live();
    const bool now = activeSelf_ && parentActive && !destroyed_;
    // Children depend on this object only through activeInHierarchy_, so when it has not changed
    // the walk can stop here.
    if (now == activeInHierarchy_) return;
    // Stored before any hook runs, so hooks see the new state and a nested refresh compares
    // against it.
    activeInHierarchy_ = now;
    // Keep this object alive while its hooks run, whatever they do to the tree.
    const auto keepAlive = shared_from_this();
    // Snapshots: hooks may add, remove or reorder components and children while we walk.
    // Components added meanwhile were delivered by addComponent; children moved away were
    // refreshed by setParent.
    const Snapshot components(components_);
    for (const auto& c : components) {
        if (activeInHierarchy_ != now) return;  // a hook flipped us back; it delivered that
        if (c->owner_ == this) now ? deliverActivation(*c) : deliverDeactivation(*c);
    }
    const Snapshot children(children_);
    for (const auto& c : children) {
        if (activeInHierarchy_ != now) return;
        // Each child weighs its own activeSelf_ as well, so one that is switched off stays
        // inactive and its subtree is not walked.
        if (c->parent_ == this) c->refreshActive();
    }
}

}  // namespace engine
