#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace game {

// Base of components of which one lives for the whole run, such as the holders of the
// authored tables. The first woken becomes the instance and survives scene changes; a later
// copy removes its own object.
template <class T>
class RunInstance : public engine::Component {
public:
    // A holder has no frame hooks of its own.
    bool runsEachFrame() const override { return false; }

protected:
    void awake() override {
        if (!instance_) {
            instance_ = handleAs<T>();
            world().dontDestroyOnLoad(gameObject());
        } else if (!instance_.refersTo(this)) {
            world().destroy(gameObject());
        }
    }
    // The holder enabled last is the instance, but a copy that removed itself in awake must
    // not take over from the holder that stays.
    void onEnable() override {
        if (!gameObject().isDestroyed()) instance_ = handleAs<T>();
    }

    static inline engine::Handle<T> instance_;
};

}  // namespace game
