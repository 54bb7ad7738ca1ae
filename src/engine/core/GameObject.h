#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A named, tagged node of the scene tree. Owned by its parent (or its scene when it is a
// root); everything else refers to it through Handle<GameObject>. Create objects through
// World::createObject or World::instantiate.
class GameObject : public std::enable_shared_from_this<GameObject> {
    struct Key {};

public:
    GameObject(Key, World& world, Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active only when it and all its parents are active, in a live scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // Moves the object under `newParent` (nullptr: a root of its scene). With
    // `worldPositionStays` its world placement is kept, otherwise its local placement.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    bool isChildOf(const GameObject& ancestor) const;

    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(static_cast<std::size_t>(-1)); }

    // A child by name, or a descendant by slash path ("CoinsContainer/CoinsImg").
    // Inactive children are found too.
    GameObject* find(std::string_view path) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Calls visit(T&, Component&) for each component that is a T, in order, building no
    // list: for walks made every frame.
    template <class T, class Visit>
    void forEachComponent(Visit&& visit) const;
    // Self first, then descendants depth-first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    std::size_t componentCount() const { return components_.size(); }

    Handle<GameObject> handle() { return Handle<GameObject>(weak_from_this()); }
    World& world() const { return *world_; }
    Scene& scene() const { return *scene_; }
    // Destroy was called: the object goes at the end of this frame.
    bool isDestroyed() const { return destroyed_; }

private:
    friend class World;

    using ChildList = std::vector<std::shared_ptr<GameObject>>;
    ChildList& ownerList();
    void attachComponent(std::shared_ptr<Component> component);
    // Recomputes activeInHierarchy for this subtree, delivering awake/onEnable/onDisable.
    void refreshActive();
    void deliverActivation(Component& c);
    void deliverDeactivation(Component& c);
    void moveToScene(Scene& scene);
    template <class T>
    static T* findComponentInSubtree(const GameObject& node, bool includeInactive);

    World* world_;                  // the world outlives every object
    Scene* scene_;                  // the scene that owns the object's root
    GameObject* parent_ = nullptr;  // owns this object through its children_
    std::string name_;
    std::string tag_;
    Transform transform_;
    ChildList children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent takes a Component type");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attachComponent(std::move(component));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T, class Visit>
void GameObject::forEachComponent(Visit&& visit) const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) visit(*typed, *c);
    }
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    forEachComponent<T>([&](T& typed, Component&) { found.push_back(&typed); });
    return found;
}

template <class T>
T* GameObject::findComponentInSubtree(const GameObject& node, bool includeInactive) {
    if (!includeInactive && !node.activeInHierarchy_) return nullptr;
    if (T* own = node.getComponent<T>()) return own;
    for (const auto& c : node.children_) {
        if (T* found = findComponentInSubtree<T>(*c, includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    return findComponentInSubtree<T>(*this, includeInactive);
}

}  // namespace engine
