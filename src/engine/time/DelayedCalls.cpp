#include "engine/time/DelayedCalls.h"

#include <algorithm>

namespace engine {

void DelayedCalls::schedule(const std::shared_ptr<Component>& owner, std::string name, double due,
                            double interval, std::function<void()> call) {
    Call entry{owner, owner.get(), std::move(name), due, interval, nextOrder_++, std::move(call)};
    (running_ ? added_ : calls_).push_back(std::move(entry));
}

template <class Self, class Fn>
void DelayedCalls::forEachLive(Self& self, const Component* owner, Fn&& fn) {
    for (auto* list : {&self.calls_, &self.added_}) {
        for (auto& c : *list) {
            if (!c.cancelled && c.ownerKey == owner) fn(c);
        }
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

void DelayedCalls::runDue(double now) {
    running_ = true;
    // A tiny tolerance: float frame deltas summed up must reach a round delay.
    constexpr double kEpsilon = 1e-6;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (!calls_[i].cancelled && calls_[i].due <= now + kEpsilon) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](std::size_t l, std::size_t r) {
        const Call& a = calls_[l];
        const Call& b = calls_[r];
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (std::size_t i : due) {
        Call& c = calls_[i];
        // Cancelled by an earlier call of this pass, or its component is gone.
        if (c.cancelled || c.owner.expired()) {
            c.cancelled = true;
            continue;
        }
        if (c.interval > 0.0) {
            c.due += c.interval;
        } else {
            c.cancelled = true;
        }
        // Copy: the call may cancel itself (and so mark its slot) while running.
        auto fn = c.call;
        fn();
    }
    running_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || c.owner.expired(); });
    for (Call& c : added_) calls_.push_back(std::move(c));
    added_.clear();
}

}  // namespace engine
