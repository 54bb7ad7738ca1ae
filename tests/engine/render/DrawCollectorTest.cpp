/*
 * Checks how a tree of objects becomes a flat list of draw commands in canvas pixels. Each test
 * builds a small world, then either asks for the placement of one transform or collects the whole
 * list and inspects its commands by position and type. Parent transforms, group alpha, masks and
 * the world's text scale all have to show up in the resulting numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/DrawCollector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"

using engine::GameObject;
using engine::Vec2;

namespace {

TEST(DrawCollector, PlacementFollowsTheTreeInCanvasPixels) {
    engine::World world;
    GameObject& parent = world.createObject("Parent");
    parent.transform().setLocalPosition({1, 1});
    parent.transform().setLocalScale(2.0f);
    GameObject& child = world.createObject("Child", &parent);
    child.transform().setSize({1, 0.5f});
    child.transform().setPivot({0, 0});
    child.transform().setLocalRotation(90);

    const engine::Placement p = engine::placementOf(child.transform());
    // Bottom-left pivot at the parent's origin; turned 90° counter-clockwise, the rect's
    // centre sits left of and above the pivot.
    EXPECT_NEAR(p.centre.x, 960 + 108 - 0.5f * 216 * 0.5f, 1e-3f);
    // The parent's origin is at pixel (1068, 432), with 108 pixels to a unit and y growing
    // downwards. Doubled by the parent, the child measures 216 by 108. Its centre lies (1, 0.5)
    // units from the pivot, which the turn makes (-0.5, 1), giving (1014, 324).
    EXPECT_NEAR(p.centre.y, 540 - 108 - 1.0f * 216 * 0.5f, 1e-3f);
    EXPECT_NEAR(p.size.x, 216, 1e-3f);
    EXPECT_NEAR(p.size.y, 108, 1e-3f);
    // The size above is that of the unturned rectangle, and the turn is reported separately. Its
    // sign changes because the canvas y axis points down.
    EXPECT_NEAR(p.rotation, -90, 1e-3f) << "clockwise on screen";
    EXPECT_FALSE(p.flipX);

    child.transform().setLocalRotation(0);
    // A negative x scale must come out as a mirror flag with rotation 0, not as a half turn.
    child.transform().setLocalScale(Vec2{-1, 1});
    const engine::Placement mirrored = engine::placementOf(child.transform());
    EXPECT_TRUE(mirrored.flipX);
    EXPECT_NEAR(mirrored.rotation, 0, 1e-3f);
}

TEST(DrawCollector, PaintsInTreeOrderWithGroupAlphaAndClipsAroundChildren) {
    engine::World world;
    GameObject& popup = world.createObject("Popup");
    popup.addComponent<engine::CanvasGroup>().alpha = 0.5f;
    popup.addComponent<engine::RectMask>();
    auto& back = popup.addComponent<engine::ColorRect>();
    back.setColor({1, 0, 0, 0.8f});
    GameObject& title = world.createObject("Title", &popup);
    title.addComponent<engine::Label>().text = "Level 1";
    GameObject& hidden = world.createObject("Hidden", &popup);
    hidden.addComponent<engine::ColorRect>();
    hidden.setActive(false);
    world.createObject("Later").addComponent<engine::ColorRect>();

    engine::DrawList list;
    engine::collectDrawList(world, list);
    // The five commands are clip push, popup rectangle, title text, clip pop and the later
    // rectangle. The hidden object adds none, and the mask's clip also encloses the popup's own
    // rectangle.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<engine::ClipPush>(list.commands()[0]));
    const auto& rect = std::get<engine::RectDraw>(list.commands()[1]);
    // The colour's alpha 0.8 times the group's 0.5 gives 0.4. The last rectangle is outside the
    // group and keeps 1.0.
    EXPECT_FLOAT_EQ(rect.color.a, 0.4f);
    EXPECT_EQ(std::get<engine::TextDraw>(list.commands()[2]).text, "Level 1");
    EXPECT_TRUE(std::holds_alternative<engine::ClipPop>(list.commands()[3]));
    EXPECT_FLOAT_EQ(std::get<engine::RectDraw>(list.commands()[4]).color.a, 1.0f);
}

TEST(DrawCollector, EmptyFillDrawsNothingAndMissingSpriteDrawsPlaceholder) {
    engine::World world;
    GameObject& clock = world.createObject("Clock");
    auto& image = clock.addComponent<engine::Image>();
    image.setSprite("Graphics/INGAME Top GUI/nothing");
    image.fillMethod = engine::FillMethod::Radial360;
    image.setFillAmount(0.0f);
    engine::DrawList list;
    engine::collectDrawList(world, list);
    EXPECT_EQ(list.size(), 0u);

    // Amounts above 1 are clamped to 1, so the image counts as full and is drawn, with a
    // placeholder standing in for the sprite that cannot be found.
    image.setFillAmount(2.0f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    engine::collectDrawList(world, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(std::get<engine::SpriteDraw>(list.commands()[0]).sprite->placeholder);
}

// The reader's text size multiplies every label's font and the scale of its object.
TEST(DrawCollector, LabelsTakeTheWorldsTextScaleOnTopOfTheirObjectsScale) {
    engine::World world;
    GameObject& title = world.createObject("Title");
    title.transform().setLocalScale(0.5f);
    auto& label = title.addComponent<engine::Label>();
    label.text = "Level 1";
    label.fontSize = 40.0f;
    label.outlineWidth = 4.0f;
    world.setTextScale(1.5f);
    engine::DrawList list;
    engine::collectDrawList(world, list);
    ASSERT_EQ(list.size(), 1u);
    const auto& text = std::get<engine::TextDraw>(list.commands()[0]);
    // The font is 40 * 0.5 * 1.5 = 30. The outline follows only the object's scale, 4 * 0.5 = 2,
    // where the text scale would have made it 3.
    EXPECT_FLOAT_EQ(text.fontSize, 30.0f);
    EXPECT_FLOAT_EQ(text.outlineWidth, 2.0f) << "the outline keeps its width";
}

}  // namespace
