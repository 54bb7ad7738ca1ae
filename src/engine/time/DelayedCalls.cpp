#include "engine/time/DelayedCalls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void DelayedCalls::schedule(const std::shared_ptr<Component>& owner, std::string name, double due,
                            double interval, std::function<void()> call) {
    calls_.push_back(
        {owner, owner.get(), std::move(name), due, interval, nextOrder_++, std::move(call)});
}

template <class Self, class Fn>
void DelayedCalls::forEachLive(Self& self, const Component* owner, Fn&& fn) {
    // A freed component's address may be reused: an entry counts only while its owner lives.
    for (auto& c : self.calls_) {
        if (!c.cancelled && c.ownerKey == owner && !c.owner.expired()) fn(c);
    }
}

void DelayedCalls::cancel(const Component* owner, std::string_view name) {
    forEachLive(*this, owner, [&](Call& c) {
        if (c.name == name) c.cancelled = true;
    });
}

void DelayedCalls::cancelAll(const Component* owner) {
    forEachLive(*this, owner, [](Call& c) { c.cancelled = true; });
}

bool DelayedCalls::isScheduled(const Component* owner, std::string_view name) const {
    bool found = false;
    forEachLive(*this, owner, [&](const Call& c) { found |= c.name == name; });
    return found;
}

bool DelayedCalls::isScheduled(const Component* owner) const {
    bool found = false;
    forEachLive(*this, owner, [&](const Call&) { found = true; });
    return found;
}

bool DelayedCalls::ownerIsLive(const Call& call) {
    const auto owner = call.owner.lock();
    return owner && owner->gameObject().scene().live();
}

void DelayedCalls::runDue(double now) {
    // A tiny tolerance: float frame deltas summed up must reach a round delay.
    constexpr double kEpsilon = 1e-6;
    due_.clear();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (!calls_[i].cancelled && calls_[i].due <= now + kEpsilon && ownerIsLive(calls_[i]))
            due_.push_back(i);
    }
    std::sort(due_.begin(), due_.end(), [&](std::size_t l, std::size_t r) {
        const Call& a = calls_[l];
        const Call& b = calls_[r];
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Indexed, not referenced: a call may schedule more, growing the list. Those new ones are
    // not in `due_`, so they wait for the next frame.
    for (std::size_t i : due_) {
        // Cancelled by an earlier call of this pass, or its component is gone.
        if (calls_[i].cancelled || calls_[i].owner.expired()) {
            calls_[i].cancelled = true;
            continue;
        }
        if (calls_[i].interval > 0.0) {
            calls_[i].due += calls_[i].interval;
        } else {
            calls_[i].cancelled = true;
        }
        // Out of the list while it runs (it may cancel itself or schedule more); a repeating
        // call still wanted goes back.
        std::function<void()> fn = std::move(calls_[i].call);
        fn();
        if (!calls_[i].cancelled && calls_[i].interval > 0.0) calls_[i].call = std::move(fn);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || c.owner.expired(); });
}

}  // namespace engine
