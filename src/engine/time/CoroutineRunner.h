#pragma once

#include <memory>
#include <vector>

#include "engine/time/Coroutine.h"

namespace engine {

class Component;
class Time;

// Owns the started coroutines and resumes each once its wait is over. A coroutine never
// resumes in the frame in which it suspended. Stopping only marks: a frame is destroyed
// when it is not running, so a coroutine may stop itself or its own object.
class CoroutineRunner {
public:
    CoroutineId start(const std::shared_ptr<Component>& owner, Coroutine routine, const Time& time);
    void stop(CoroutineId id);
    void stopAll(const Component* owner);
    bool isRunning(CoroutineId id) const;
    std::size_t size() const;

    void resumeDue(const Time& time);

private:
    struct Entry {
        CoroutineId id;
        std::weak_ptr<Component> owner;
        const Component* ownerKey;  // for matching only, never dereferenced
        Coroutine routine;
        std::uint64_t suspendedFrame = 0;
        double resumeAt = 0.0;  // anchored wait: seconds, or a frame number
        bool stopped = false;
    };
    // Runs the entry up to its next wait; false when it ended.
    bool step(Entry& entry, const Time& time);
    void anchor(Entry& entry, const Time& time);
    bool isDue(const Entry& entry, const Time& time) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> added_;
    CoroutineId nextId_ = 1;
    bool resuming_ = false;
};

}  // namespace engine
