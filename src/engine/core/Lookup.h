#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/GameObject.h"

namespace engine {

class World;

// Lookups of objects and components that must be there. A miss logs one error line naming
// the full path asked for and what is there instead, then gives nullptr, so a renamed child
// shows up in the log instead of a feature quietly going missing. Use the plain find() and
// getComponent() only where absence is a normal case.

// The child at slash path `path` under `parent`.
GameObject* require(const GameObject& parent, std::string_view path);
// "Root/child" in the live scenes.
GameObject* require(const World& world, std::string_view path);
// The first active object tagged `tag`.
GameObject* requireWithTag(const World& world, std::string_view tag);

// The component T on `object`.
template <class T>
T* requireComponent(const GameObject& object);
// The component T on the child at `path` under `parent`.
template <class T>
T* require(const GameObject& parent, std::string_view path);

// "Canvas/TopBar/CoinsImg": the names from the scene root down to `object`.
std::string pathOf(const GameObject& object);
// A readable name for a C++ type ("engine::Image").
std::string typeName(const std::type_info& type);

namespace detail {
void reportMissingComponent(const GameObject& object, const std::type_info& type);
}

template <class T>
T* requireComponent(const GameObject& object) {
    T* found = object.getComponent<T>();
    if (!found) detail::reportMissingComponent(object, typeid(T));
    return found;
}

template <class T>
T* require(const GameObject& parent, std::string_view path) {
    GameObject* object = require(parent, path);
    return object ? requireComponent<T>(*object) : nullptr;
}

}  // namespace engine
