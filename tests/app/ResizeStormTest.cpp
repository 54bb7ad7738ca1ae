/*
 * Steps a resize storm through numbered frames and collects the sizes it gives, each paired with
 * its frame. One test checks the schedule, the bounds and the closing size, the other that the
 * seed alone decides the sizes. A storm keeps its progress, so each is walked once, from frame 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/ResizeStorm.h"

namespace {

using app::ResizeStorm;
using app::WindowSize;

std::vector<std::pair<int, WindowSize>> sizesOf(ResizeStorm& storm, int frames) {
    std::vector<std::pair<int, WindowSize>> sizes;
    for (int frame = 0; frame < frames; ++frame) {
        // Frames that bring no new size give an empty optional and leave no pair.
        if (const auto size = storm.sizeFor(frame)) sizes.emplace_back(frame, *size);
    }
    return sizes;
}

TEST(ResizeStorm, GivesItsSizesOnScheduleWithinTheFirstSizeAndEndsOnIt) {
    constexpr WindowSize first{1920, 1080};
    ResizeStorm storm(50, 7, first);
    const auto sizes = sizesOf(storm, 1000);
    ASSERT_EQ(sizes.size(), 51u) << "fifty random sizes and the first one again";
    EXPECT_TRUE(storm.over());
    EXPECT_EQ(sizes.front().first, ResizeStorm::kFirstFrame);
    EXPECT_EQ(sizes[1].first - sizes[0].first, ResizeStorm::kFramesBetween);
    EXPECT_EQ(sizes.back().second, first);
    int differentFromFirst = 0;
    for (const auto& [frame, size] : sizes) {
        EXPECT_GE(size.width, ResizeStorm::kSmallest.width);
        EXPECT_LE(size.width, first.width);
        EXPECT_GE(size.height, ResizeStorm::kSmallest.height);
        EXPECT_LE(size.height, first.height);
        differentFromFirst += size != first;
    }
    // The last of the 51 is the first size itself, so at most 50 can differ; 45 leaves room for
    // chance repeats.
    EXPECT_GE(differentFromFirst, 45) << "the sizes vary";
}

TEST(ResizeStorm, TheSameSeedGivesTheSameSizesAndAnotherOtherSizes) {
    ResizeStorm a(20, 1, {2560, 1440});
    ResizeStorm b(20, 1, {2560, 1440});
    ResizeStorm c(20, 2, {2560, 1440});
    const auto sizesA = sizesOf(a, 200);
    EXPECT_EQ(sizesA, sizesOf(b, 200));
    EXPECT_NE(sizesA, sizesOf(c, 200));
}

}  // namespace
