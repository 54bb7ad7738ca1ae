/*
 * Starts coroutines on behalf of a component and carries each from one wait to the next. A
 * routine's first stretch runs inside start through step, which records the new wait with anchor;
 * later resumeDue calls ask isDue and step the entries whose wait is over. While such a pass walks
 * entries_, new routines collect in added_ and join once it ends. Stopping sets a flag, and
 * resumeDue does the erasing.
 */
#include "engine/time/CoroutineRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/time/Time.h"

namespace engine {

CoroutineId CoroutineRunner::start(const std::shared_ptr<Component>& owner, Coroutine routine,
                                   const Time& time) {
    // Ids count from 1, so 0 tells the caller that nothing was started.
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->ownerKey = owner.get();
    entry->routine = std::move(routine);
    const CoroutineId id = entry->id;
    // Unity-style: the routine runs at once up to its first wait.
    Entry& ref = *entry;
    // Listed before its first run, so stop and isRunning can find the routine while it executes.
    // The reference stays valid when a nested start moves the list, because the Entry itself sits
    // on the heap.
    added_.push_back(std::move(entry));
    if (!step(ref, time)) ref.stopped = true;
    if (!resuming_) {
        for (auto& e : added_) entries_.push_back(std::move(e));
        added_.clear();
    }
    return id;
}

void CoroutineRunner::stop(CoroutineId id) {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) {
            if (e->id == id) e->stopped = true;
        }
    }
}

void CoroutineRunner::stopAll(const Component* owner) {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) {
            if (e->ownerKey == owner) e->stopped = true;
        }
    }
}

bool CoroutineRunner::isRunning(CoroutineId id) const {
    for (const auto* list : {&entries_, &added_}) {
        for (const auto& e : *list) {
            if (e->id == id) return !e->stopped && !e->owner.expired();
        }
    }
    return false;
}

std::size_t CoroutineRunner::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

bool CoroutineRunner::step(Entry& entry, const Time& time) {
    entry.routine.resume();
    // Checked before done(): a routine that threw has ended too and would otherwise disappear
    // without a log line.
    if (auto error = entry.routine.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            log().error(std::string("Coroutine stopped by an exception: ") + ex.what());
        } catch (...) {
            log().error("Coroutine stopped by an unknown exception");
        }
        return false;
    }
    if (entry.routine.done()) return false;
    anchor(entry, time);
    return true;
}

void CoroutineRunner::anchor(Entry& entry, const Time& time) {
    const WaitCondition& wait = entry.routine.promise().wait;
    entry.suspendedFrame = time.frameCount();
    switch (wait.kind) {
        case WaitCondition::Kind::ScaledSeconds:
            entry.resumeAt = time.time() + wait.amount;
            break;
        case WaitCondition::Kind::RealSeconds:
            entry.resumeAt = time.realtimeSinceStartup() + wait.amount;
            break;
        case WaitCondition::Kind::Frames:
            // A wait below one frame counts as one. Suspended in frame 10, a wait of 3 gives 13
            // and a wait of 0 gives 11.
            entry.resumeAt = static_cast<double>(time.frameCount()) + std::max(1.0, wait.amount);
            break;
        case WaitCondition::Kind::NextFrame:
        case WaitCondition::Kind::Until:
            entry.resumeAt = 0.0;
            break;
    }
}

bool CoroutineRunner::isDue(const Entry& entry, const Time& time) const {
    // Tested first, so an Until predicate is not called in the frame of the suspension either.
    if (time.frameCount() <= entry.suspendedFrame) return false;
    const WaitCondition& wait = entry.routine.promise().wait;
    // A tiny tolerance: float frame deltas summed up must reach a round wait.
    constexpr double kEpsilon = 1e-6;
    switch (wait.kind) {
        case WaitCondition::Kind::ScaledSeconds:
            return time.time() + kEpsilon >= entry.resumeAt;
        case WaitCondition::Kind::RealSeconds:
            return time.realtimeSinceStartup() + kEpsilon >= entry.resumeAt;
        case WaitCondition::Kind::Frames:
            return static_cast<double>(time.frameCount()) >= entry.resumeAt;
        case WaitCondition::Kind::NextFrame:
            return true;
        case WaitCondition::Kind::Until:
            return !wait.predicate || wait.predicate();
    }
    return true;
}

void CoroutineRunner::resumeDue(const Time& time) {
    resuming_ = true;
    // With resuming_ set, start leaves entries_ alone; growing it here would invalidate the loop's
    // iterators.
    for (auto& e : entries_) {
        if (e->stopped) continue;
        // Comes before isDue, so no predicate runs for an owner that is already gone.
        if (e->owner.expired()) {
            e->stopped = true;
            continue;
        }
        if (isDue(*e, time) && !step(*e, time)) e->stopped = true;
    }
    resuming_ = false;
    std::erase_if(entries_, [](const auto& e) { return e->stopped || e->owner.expired(); });
    for (auto& e : added_) {
        // A routine that ended or was stopped during the pass that started it is left behind for
        // clear().
        if (!e->stopped) entries_.push_back(std::move(e));
    }
    added_.clear();
}

}  // namespace engine
