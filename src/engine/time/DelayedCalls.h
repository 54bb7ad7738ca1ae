#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Calls scheduled on scaled time by a component, keyed by (component, name). A call whose
// component is gone is dropped without running.
class DelayedCalls {
public:
    void schedule(const std::shared_ptr<Component>& owner, std::string name, double due,
                  double interval, std::function<void()> call);
    void cancel(const Component* owner, std::string_view name);
    void cancelAll(const Component* owner);
    bool isScheduled(const Component* owner, std::string_view name) const;
    bool isScheduled(const Component* owner) const;

    // Runs every call due at `now` in due order (ties in scheduling order). Calls scheduled
    // while this runs wait for the next frame; calls of objects in a scene that is not live
    // yet (held by a background load) wait until it is.
    void runDue(double now);
    std::size_t size() const { return calls_.size(); }

private:
    struct Call {
        std::weak_ptr<Component> owner;
        const Component* ownerKey;  // for matching only, never dereferenced
        std::string name;
        double due;
        double interval;  // <= 0: once
        std::uint64_t order;
        std::function<void()> call;
        bool cancelled = false;
    };
    static bool ownerIsLive(const Call& call);
    template <class Self, class Fn>
    static void forEachLive(Self& self, const Component* owner, Fn&& fn);

    std::vector<Call> calls_;
    std::vector<std::size_t> due_;  // kept between frames, so a frame's pass allocates nothing
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
