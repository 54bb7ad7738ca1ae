/*
 * Checks that a draw list can be cleared and refilled without old contents leaking through. A
 * command is either filled in place through the returned reference or added ready-made.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/render/DrawList.h"

namespace {

using engine::DrawList;
using engine::RectDraw;
using engine::TextDraw;

TextDraw textOf(std::string words) {
    TextDraw d;
    d.text = std::move(words);
    return d;
}

// Last frame's commands stay in their slots: nothing of them may show in the next frame.
TEST(DrawList, AListClearedAndFilledAgainHoldsOnlyTheNewCommandsWithTheirOwnFields) {
    DrawList list;
    TextDraw& first = list.next<TextDraw>();
    first.text = "A label long enough to live on the heap";
    first.wrap = true;
    list.add(RectDraw{{}, {1, 0, 0, 1}, 8.0f});
    list.add(textOf("Gone"));

    list.clear();
    EXPECT_EQ(list.size(), 0u);
    TextDraw& again = list.next<TextDraw>();
    EXPECT_EQ(again.text, "");
    EXPECT_FALSE(again.wrap) << "a slot's old fields are reset";
    again.text = "Level 1";
    // This slot held a rectangle before the clear, so the command's type has to change as well.
    // The third old command must not count towards the new size.
    list.add(textOf("where a rect was"));

    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::get<TextDraw>(list.commands()[0]).text, "Level 1");
    EXPECT_EQ(std::get<TextDraw>(list.commands()[1]).text, "where a rect was");
    EXPECT_EQ(std::get<TextDraw>(list.commands()[1]).fontSize, TextDraw{}.fontSize);
}

}  // namespace
