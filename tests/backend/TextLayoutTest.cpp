/*
 * Checks how text is broken into lines and shrunk to fit a box. Fake fonts measure a run by its
 * byte count, so expected widths and heights can be worked out by hand and no font file is needed.
 * The breakLines tests pass a measuring function directly, while fitBlock gets a function that
 * makes metrics for whichever pixel size it tries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "backend/TextLayout.h"

namespace {

using testing::ElementsAre;

// Every byte 10 pixels wide.
int tenPerByte(std::string_view run) {
    return static_cast<int>(run.size()) * 10;
}

TEST(TextLayout, BreaksAtNewlinesAndBetweenWordsThatPassTheWidth) {
    // A width of 0 sets no limit, so 130 pixels stay on one line.
    EXPECT_THAT(backend::breakLines("one two three", 0, tenPerByte), ElementsAre("one two three"));
    // "one two" is 7 bytes, exactly 70 pixels: a line may fill the width. One pixel less, below,
    // and it breaks.
    EXPECT_THAT(backend::breakLines("one two three", 70, tenPerByte),
                ElementsAre("one two", "three"));
    EXPECT_THAT(backend::breakLines("one two three", 69, tenPerByte),
                ElementsAre("one", "two", "three"));
    // The empty line between two newlines is kept.
    EXPECT_THAT(backend::breakLines("top\n\nbottom", 0, tenPerByte),
                ElementsAre("top", "", "bottom"));
    // The newline breaks first, then "c d e" at 50 pixels is split to fit 30.
    EXPECT_THAT(backend::breakLines("a b\nc d e", 30, tenPerByte), ElementsAre("a b", "c d", "e"));
}

TEST(TextLayout, AWordWiderThanTheBoxKeepsALineOfItsOwn) {
    // A word is not cut: 13 bytes take 130 pixels in a box of 50.
    EXPECT_THAT(backend::breakLines("to extraordinary ends", 50, tenPerByte),
                ElementsAre("to", "extraordinary", "ends"));
    // Empty text still gives one line, not none.
    EXPECT_THAT(backend::breakLines("", 50, tenPerByte), ElementsAre(""));
}

// A font whose glyphs are half its pixel size wide, with lines 1.25 of it apart.
std::optional<backend::FontMetrics> halfWide(int size) {
    // Integer arithmetic, multiplied before dividing: at size 37, 8 bytes are 148 wide and a line
    // is 37 x 5 / 4 = 46 high.
    return backend::FontMetrics{
        [size](std::string_view run) { return static_cast<int>(run.size()) * size / 2; },
        size * 5 / 4, size * 5 / 4};
}

struct Fitting {
    const char* name;
    const char* text;
    // The size asked for; fitting may go below it.
    int size;
    // A width and height of 0 mean no limit.
    backend::TextBox box;
    bool wrap;
    int fittedSize;  // the size it is laid out at
    std::size_t lines;
};

void PrintTo(const Fitting& f, std::ostream* out) {
    *out << f.name;
}

class TextFit : public testing::TestWithParam<Fitting> {};

TEST_P(TextFit, ShrinksOrWrapsToStayInItsBox) {
    const Fitting& f = GetParam();
    // The 2 is the outline width, which adds 4 pixels to both the width and the height of the
    // block.
    const std::optional<backend::TextBlock> block =
        backend::fitBlock(f.text, f.size, 2, f.box, f.wrap, halfWide);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->pixelSize, f.fittedSize);
    EXPECT_EQ(block->lines.size(), f.lines);
    EXPECT_EQ(block->lineWidths.size(), block->lines.size());
    // At the smallest size the text may stick out of its box, and without a box there is nothing
    // to compare with.
    if (f.fittedSize > backend::kSmallestFittedPixelSize && f.box.width > 0) {
        EXPECT_LE(block->width, f.box.width);
        EXPECT_LE(block->height, f.box.height);
    }
    // The outline counts: the block is the widest line and two outline widths.
    const int widest = *std::max_element(block->lineWidths.begin(), block->lineWidths.end());
    EXPECT_EQ(block->width, widest + 4);
}

// FitsAsAsked fills its box exactly: 160 + 4 by 50 + 4. The two rows that shrink from 60 end at 37
// although 40 would fit, so the expected sizes depend on the steps fitBlock takes down, not just
// on the box. "one two" is 144 wide on one line but wraps to 64 by 104 and keeps its size. Three
// lines at 40 would be 154 high; at 27 they are 3 x 33 + 4 = 103.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFit,
    testing::Values(
        // "Settings" is 8 bytes: 4 x size wide, 1.25 x size tall, with 4 pixels of outline.
        Fitting{"FitsAsAsked", "Settings", 40, {164, 54}, false, 40, 1},
        Fitting{"TooWideShrinks", "Settings", 60, {164, 200}, false, 37, 1},
        Fitting{"TooTallShrinks", "Settings", 60, {1000, 54}, false, 37, 1},
        Fitting{"WrapsBeforeShrinking", "one two", 40, {84, 110}, true, 40, 2},
        Fitting{"WrappedAndStillTooTallShrinks", "one two three", 40, {84, 110}, true, 27, 3},
        Fitting{"NoBoxNoLimit", "Settings", 60, {0, 0}, false, 60, 1},
        Fitting{"StopsAtTheSmallestSize",
                "Settings",
                40,
                {10, 10},
                false,
                backend::kSmallestFittedPixelSize,
                1}),
    [](const testing::TestParamInfo<Fitting>& tested) { return std::string(tested.param.name); });

TEST(TextLayout, ANewlineCountsAsALineWhenFittingAndAMissingFontGivesNothing) {
    const std::optional<backend::TextBlock> block =
        backend::fitBlock("Top\nBottom", 40, 0, {1000, 90}, false, halfWide);
    ASSERT_TRUE(block.has_value());
    EXPECT_THAT(block->lines, ElementsAre("Top", "Bottom"));
    EXPECT_EQ(block->pixelSize, 36) << "two lines of 40 are 100 high";
    // At 36 a line is 45 high, so two lines fill the 90 exactly.
    EXPECT_EQ(block->height, 90);

    // A font that cannot be had at a size is an empty optional, and fitBlock passes that on as no
    // block.
    const backend::FontAt none = [](int) { return std::optional<backend::FontMetrics>{}; };
    EXPECT_FALSE(backend::fitBlock("Any", 40, 0, {100, 100}, false, none).has_value());
}

}  // namespace
