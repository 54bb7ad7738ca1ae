/*
 * Wraps the engine's pointer-returning searches so that a test gets a reference it can use at
 * once. The path forms of mustGet go through mustFind first, so the exception text tells a missing
 * object from a missing component.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"

namespace testing_support {

// Lookups for test bodies: a miss throws, so the test fails with the path it asked for
// instead of the test binary crashing on a null pointer.

inline engine::GameObject& mustFind(const engine::GameObject& parent, std::string_view path) {
    engine::GameObject* found = parent.find(path);
    if (!found) {
        // The path is relative to `parent`, so the parent's own path goes in front to make the
        // message readable alone.
        throw std::runtime_error("no object \"" + engine::pathOf(parent) + "/" + std::string(path) +
                                 "\"");
    }
    return *found;
}

inline engine::GameObject& mustFind(const engine::World& world, std::string_view path) {
    engine::GameObject* found = world.find(path);
    if (!found) throw std::runtime_error("no object \"" + std::string(path) + "\"");
    return *found;
}

inline engine::GameObject& mustFindTagged(const engine::World& world, std::string_view tag) {
    engine::GameObject* found = world.findWithTag(tag);
    if (!found) throw std::runtime_error("no active object tagged \"" + std::string(tag) + "\"");
    return *found;
}

// T cannot be deduced from the arguments, so callers name it, as in
// mustGet<engine::Image>(object). The reference is valid only while the component lives.
template <class T>
T& mustGet(const engine::GameObject& object) {
    T* found = object.getComponent<T>();
    if (!found) {
        throw std::runtime_error("no " + engine::typeName(typeid(T)) + " on \"" +
                                 engine::pathOf(object) + "\"");
    }
    return *found;
}

template <class T>
T& mustGet(const engine::GameObject& parent, std::string_view path) {
    return mustGet<T>(mustFind(parent, path));
}

// Here `path` is looked up from the world, not below a parent.
template <class T>
T& mustGet(const engine::World& world, std::string_view path) {
    return mustGet<T>(mustFind(world, path));
}

}  // namespace testing_support
