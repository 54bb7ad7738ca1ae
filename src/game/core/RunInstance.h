#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace game {

// For components of which one lives for the whole run. From awake: the first becomes
// `instance` and survives scene changes; a later copy removes its own object.
template <class T>
void claimRunInstance(T& component, engine::Handle<T>& instance) {
    if (!instance) {
        instance = component.template handleAs<T>();
        component.world().dontDestroyOnLoad(component.gameObject());
    } else if (!instance.refersTo(&component)) {
        component.world().destroy(component.gameObject());
    }
}

// From onEnable: the holder enabled last is the instance, but a copy that removed itself in
// awake must not take over from the holder that stays.
template <class T>
void takeOverRunInstance(T& component, engine::Handle<T>& instance) {
    if (!component.gameObject().isDestroyed()) instance = component.template handleAs<T>();
}

}  // namespace game
