#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// A copy of a list to walk while the hooks it calls change the original. The copies come
// from a pool that keeps its capacity, one per level of nesting, so that activating and
// destroying objects in a steady frame allocates nothing once the pool has grown.
template <class T>
class Snapshot {
public:
    explicit Snapshot(const std::vector<T>& list) : items_(acquire()) {
        items_.assign(list.begin(), list.end());
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot() {
        items_.clear();  // lets go of what it held, as a local copy would
        --depth();
    }

    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

private:
    // One pool per thread: worlds live on one thread each. Held by pointer, so a list in use
    // stays put when a deeper level grows the pool.
    static std::vector<std::unique_ptr<std::vector<T>>>& pool() {
        thread_local std::vector<std::unique_ptr<std::vector<T>>> lists;
        return lists;
    }
    static std::size_t& depth() {
        thread_local std::size_t inUse = 0;
        return inUse;
    }
    static std::vector<T>& acquire() {
        auto& lists = pool();
        if (depth() == lists.size()) lists.push_back(std::make_unique<std::vector<T>>());
        return *lists[depth()++];
    }

    std::vector<T>& items_;
};

}  // namespace engine
