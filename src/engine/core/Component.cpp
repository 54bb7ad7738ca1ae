/*
 * Links a component to its object and, through that, to the world that keeps its delayed calls and
 * coroutines. transform(), world() and the calls built on them need owner_, which
 * GameObject::attachComponent sets. The enable hooks are paired through enabledCalled_, a flag
 * shared with GameObject's activation code.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awake() only the flag is recorded; deliverActivation() reads it later, so onEnable()
    // cannot come ahead of awake().
    if (!awoken_ || destroyed_) return;
    if (enabled && owner_->activeInHierarchy() && !enabledCalled_) {
        // Set before the hook runs, so an onEnable() that disables its own component gets the
        // matching onDisable() at once.
        enabledCalled_ = true;
        onEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::invoke(std::string name, float delaySeconds, std::function<void()> call) {
    World& w = world();
    w.delayedCalls().schedule(shared_from_this(), std::move(name), w.time().time() + delaySeconds,
                              0.0, std::move(call));
}

void Component::invokeRepeating(std::string name, float delaySeconds, float intervalSeconds,
                                std::function<void()> call) {
    World& w = world();
    // An interval of zero or less becomes 0.0, the same value invoke() passes for a single call.
    w.delayedCalls().schedule(shared_from_this(), std::move(name), w.time().time() + delaySeconds,
                              intervalSeconds > 0.0f ? intervalSeconds : 0.0, std::move(call));
}

void Component::cancelInvoke(std::string_view name) {
    world().delayedCalls().cancel(this, name);
}

void Component::cancelInvoke() {
    world().delayedCalls().cancelAll(this);
}

bool Component::isInvoking(std::string_view name) const {
    return world().delayedCalls().isScheduled(this, name);
}

bool Component::isInvoking() const {
    return world().delayedCalls().isScheduled(this);
}

CoroutineId Component::startCoroutine(Coroutine routine) {
    // The routine is dropped without running and 0 stands in for an id. enabled_ is not checked,
    // so a disabled component on an active object can still start one.
    if (destroyed_ || !owner_->activeInHierarchy()) return 0;  // runs no coroutines
    World& w = world();
    return w.coroutines().start(shared_from_this(), std::move(routine), w.time());
}

void Component::stopCoroutine(CoroutineId id) {
    world().coroutines().stop(id);
}

void Component::stopAllCoroutines() {
    world().coroutines().stopAll(this);
}

}  // namespace engine
