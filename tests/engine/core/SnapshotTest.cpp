#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Snapshot.h"

namespace {

using List = std::vector<std::shared_ptr<int>>;

std::vector<int> valuesOf(const engine::Snapshot<std::shared_ptr<int>>& snapshot) {
    std::vector<int> values;
    for (const auto& p : snapshot) values.push_back(*p);
    return values;
}

// Walks `list` in a snapshot at every level down to `depth`, changing the list on the way, and
// checks each level still sees the list as it was when its walk began.
void walkNested(List& list, int depth) {
    const std::vector<int> before = [&] {
        std::vector<int> values;
        for (const auto& p : list) values.push_back(*p);
        return values;
    }();
    const engine::Snapshot snapshot(list);
    list.push_back(std::make_shared<int>(100 + depth));
    list.erase(list.begin());
    if (depth > 0) walkNested(list, depth - 1);
    EXPECT_EQ(valuesOf(snapshot), before) << "at depth " << depth;
}

TEST(Snapshot, EachNestedWalkSeesItsListAsItWasWhileTheListChanges) {
    List list;
    for (int i = 0; i < 5; ++i) list.push_back(std::make_shared<int>(i));
    // Deep enough that the pool grows while the outer snapshots are in use.
    walkNested(list, 12);
    walkNested(list, 3);  // and again, from the pool's lists kept
}

TEST(Snapshot, LetsGoOfWhatItHeldWhenItEnds) {
    auto item = std::make_shared<int>(7);
    List list{item};
    {
        const engine::Snapshot snapshot(list);
        list.clear();
        EXPECT_EQ(item.use_count(), 2) << "kept alive while walked";
    }
    EXPECT_EQ(item.use_count(), 1);
}

}  // namespace
