#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/time/Coroutine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Base of every behaviour attached to a GameObject. The world calls the hooks below in a
// fixed order (see World::step); a hook may create, destroy, activate or re-parent objects
// freely: structural changes take effect at once, and the update walk of the current frame
// carries on over the list it started with.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Delayed calls on scaled time, keyed by `name` so they can be cancelled by name. They
    // run while the component exists (also when disabled) and die with it.
    void invoke(std::string name, float delaySeconds, std::function<void()> call);
    void invokeRepeating(std::string name, float delaySeconds, float intervalSeconds,
                         std::function<void()> call);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // Runs `routine` at once up to its first wait; it resumes after Update while the
    // object is active, and stops with the object's deactivation or destruction.
    CoroutineId startCoroutine(Coroutine routine);
    void stopCoroutine(CoroutineId id);
    void stopAllCoroutines();

    // False for a component with no start, fixedUpdate, update or lateUpdate of its own (a
    // drawn widget): the frame's passes leave it out. Its other hooks are delivered as usual.
    virtual bool runsEachFrame() const { return true; }

    template <class T>
    Handle<T> handleAs() {
        return Handle<T>(std::weak_ptr<T>(std::dynamic_pointer_cast<T>(shared_from_this())));
    }

protected:
    // Once, when the object is first active in the hierarchy (at once if it already is).
    // Fields set by the builder are in place. Runs even when the component is disabled.
    virtual void awake() {}
    // Each time the component becomes active and enabled.
    virtual void onEnable() {}
    // Once, at the start of the first frame in which the component is active and enabled.
    virtual void start() {}
    // Every fixed step of 0.02 s of scaled time, while active and enabled.
    virtual void fixedUpdate() {}
    // Every frame while active and enabled.
    virtual void update() {}
    // Every frame after tweens, while active and enabled.
    virtual void lateUpdate() {}
    // Each time the component stops being active and enabled, and before onDestroy.
    virtual void onDisable() {}
    // Once, at the end-of-frame flush that frees it (only if awake ran).
    virtual void onDestroy() {}
    // When the application loses (true) or regains (false) the foreground.
    virtual void onApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;  // the owning object outlives its components
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enabledCalled_ = false;  // onEnable delivered and not yet matched by onDisable
};

}  // namespace engine
