/*
 * Checks that equal seeds give equal sequences, another seed a different one, and that draws stay
 * in range and spread evenly.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"

namespace {

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    engine::Random a(42);
    engine::Random b(42);
    engine::Random c(43);
    bool differs = false;
    std::array<int, 5> counts{};
    for (int i = 0; i < 5000; ++i) {
        const int va = a.range(0, 5);
        ASSERT_EQ(va, b.range(0, 5));
        differs |= va != c.range(0, 5);
        ASSERT_GE(va, 0);
        ASSERT_LT(va, 5);
        ++counts[static_cast<std::size_t>(va)];
        const float f = a.value();
        ASSERT_EQ(f, b.value());
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_TRUE(differs);
    // 5000 draws over five values average 1000 each, and the fixed seed keeps the counts
    // repeatable.
    for (int n : counts) EXPECT_NEAR(n, 1000, 150);
    EXPECT_EQ(a.range(3, 3), 3) << "an empty range gives its lower end";
    EXPECT_EQ(a.range(-2, -1), -2);
}

}  // namespace
