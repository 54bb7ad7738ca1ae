#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/TextLayout.h"

namespace {

using testing::ElementsAre;

// Every byte 10 pixels wide.
int tenPerByte(std::string_view run) {
    return static_cast<int>(run.size()) * 10;
}

TEST(TextLayout, BreaksAtNewlinesAndBetweenWordsThatPassTheWidth) {
    EXPECT_THAT(backend::breakLines("one two three", 0, tenPerByte), ElementsAre("one two three"));
    EXPECT_THAT(backend::breakLines("one two three", 70, tenPerByte),
                ElementsAre("one two", "three"));
    EXPECT_THAT(backend::breakLines("one two three", 69, tenPerByte),
                ElementsAre("one", "two", "three"));
    EXPECT_THAT(backend::breakLines("top\n\nbottom", 0, tenPerByte),
                ElementsAre("top", "", "bottom"));
    EXPECT_THAT(backend::breakLines("a b\nc d e", 30, tenPerByte), ElementsAre("a b", "c d", "e"));
}

TEST(TextLayout, AWordWiderThanTheBoxKeepsALineOfItsOwn) {
    EXPECT_THAT(backend::breakLines("to extraordinary ends", 50, tenPerByte),
                ElementsAre("to", "extraordinary", "ends"));
    EXPECT_THAT(backend::breakLines("", 50, tenPerByte), ElementsAre(""));
}

}  // namespace
