/*
 * Drives the button, slider and scroll view in a headless world with synthetic pointer events,
 * then reads the state the widgets leave behind. The fixture builds plain rectangles, and its
 * press, moveTo and release each queue one event and run a frame, so the widgets have handled it
 * before the test looks. ScrollFixture adds a masked list with one button low in its content.
 * Pointer positions are canvas pixels while objects are laid out in world units, so the tests
 * convert through engine::space or canvasCentreOf.
 */
#include <gtest/gtest.h>

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/Lookups.h"

using engine::GameObject;
using engine::PointerEvent;
using engine::Vec2;
using testing_support::mustFind;
using testing_support::mustGet;

namespace {

struct WidgetTest : testing::Test {
    engine::World world;
    // Built from world, so it must stay declared after it: members are initialised in declaration
    // order.
    engine::HeadlessRunner run{world};

    GameObject& panel(const char* name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent);
        o.transform().setLocalPosition(at);
        o.transform().setSize(size);
        // This rectangle is the Graphic whose tint the button test reads back.
        o.addComponent<engine::ColorRect>();
        return o;
    }
    void press(Vec2 canvas) {
        world.input().pushPointer(PointerEvent::Phase::Down, canvas);
        run.frames(1);
    }
    void moveTo(Vec2 canvas) {
        world.input().pushPointer(PointerEvent::Phase::Move, canvas);
        run.frames(1);
    }
    void release(Vec2 canvas) {
        world.input().pushPointer(PointerEvent::Phase::Up, canvas);
        run.frames(1);
    }
};

TEST_F(WidgetTest, ButtonShowsThePressAndClicksOnRelease) {
    GameObject& o = panel("Play", {0, 0}, {3, 1});
    auto& button = o.addComponent<engine::Button>();
    int clicks = 0;
    button.addListener([&] { ++clicks; });
    const Vec2 centre = engine::canvasCentreOf(o);

    press(centre);
    EXPECT_TRUE(button.isPressed());
    EXPECT_LT(o.transform().localScale().x, 1.0f);
    EXPECT_LT(mustGet<engine::Graphic>(o).color().r, 1.0f);
    release(centre);
    EXPECT_EQ(clicks, 1);
    // Compared exactly, because the release has to restore scale and tint in full and not merely
    // bring them close.
    EXPECT_EQ(o.transform().localScale(), Vec2(1, 1));
    EXPECT_EQ(mustGet<engine::Graphic>(o).color(), engine::Color::white());

    button.interactable = false;
    run.tap("Play");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonListenerMayDestroyTheButton) {
    GameObject& o = panel("Close", {0, 0}, {1, 1});
    auto& button = o.addComponent<engine::Button>();
    button.addListener([&] { world.destroy(o); });
    // Taken before the tap: o dangles once its object is gone, while the handle can still be asked
    // and then turns false.
    auto handle = o.handle();
    run.tap("Close");
    EXPECT_FALSE(handle);
}

TEST_F(WidgetTest, SliderFollowsTapsAndDragsAndLaysOutItsParts) {
    GameObject& track = panel("Volume", {0, 0}, {4, 0.5f});
    GameObject& fill = panel("Fill", {0, 0}, {0, 0.4f}, &track);
    GameObject& knob = world.createObject("Knob", &track);
    auto& slider = track.addComponent<engine::Slider>();
    slider.fill = fill.handle();
    slider.handle = knob.handle();
    std::vector<float> heard;
    slider.addListener([&](float v) { heard.push_back(v); });

    const float y = engine::space::worldToCanvas({0, 0}).y;
    const float left = engine::space::worldToCanvas({-2, 0}).x;
    // The track is 4 wide and centred on 0, so it runs from -2 to 2. A press at 0.75 of it lies 3
    // units from the left end: the fill becomes 3 wide and the knob sits at -2 + 3 = 1.
    press({left + 0.75f * 4 * engine::space::kPixelsPerUnit, y});
    EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
    EXPECT_NEAR(fill.transform().size().x, 3.0f, 1e-3f);
    EXPECT_NEAR(knob.transform().localPosition().x, 1.0f, 1e-3f);

    moveTo({left + 0.25f * 4 * engine::space::kPixelsPerUnit, y});
    moveTo({left - 500, y});
    release({left - 500, y});
    EXPECT_FLOAT_EQ(slider.value(), 0.0f) << "dragging past the end clamps";
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 0.0f);

    // The last value heard is 0, so a 0.5 that did reach the listener would show up at the back of
    // the list.
    slider.setValue(0.5f, false);
    EXPECT_FLOAT_EQ(heard.back(), 0.0f) << "a silent set tells no listener";
}

// A viewport 4 high over content 12 high leaves 8 units to scroll. Member initialisers make both
// objects, viewport first because content is its child; the two pointers stay null until SetUp
// adds the components.
struct ScrollFixture : WidgetTest {
    GameObject& viewport = panel("List", {0, 0}, {6, 4});
    GameObject& content = world.createObject("Content", &viewport);
    engine::ScrollView* scroll = nullptr;
    engine::Button* item = nullptr;
    int itemClicks = 0;

    void SetUp() override {
        viewport.addComponent<engine::RectMask>();
        content.transform().setSize({6, 12});
        scroll = &viewport.addComponent<engine::ScrollView>();
        scroll->content = content.handle();
        scroll->setNormalizedPosition({0, 1});  // top of the list
        // An item near the bottom of the content, hidden below the viewport.
        GameObject& row = panel("Row", {0, -5}, {5, 1}, &content);
        item = &row.addComponent<engine::Button>();
        item->addListener([this] { ++itemClicks; });
    }
};

TEST_F(ScrollFixture, MaskedItemTakesNoTapsUntilScrolledIntoView) {
    // At the top the upper edges meet: the viewport's is at 2 and the content reaches 6 above its
    // centre, so that centre is at 2 - 6 = -4. The row is then at -4 - 5 = -9, below the
    // viewport's lower edge at -2.
    EXPECT_NEAR(content.transform().localPosition().y, -4.0f, 1e-4f);
    EXPECT_FALSE(run.tap("List/Content/Row")) << "outside the mask";
    EXPECT_EQ(itemClicks, 0);

    // Now the lower edges meet, with the content's centre at -2 + 6 = 4. That puts the row at 4 -
    // 5 = -1, inside the mask.
    scroll->setNormalizedPosition({0, 0});
    EXPECT_TRUE(run.tap("List/Content/Row"));
    EXPECT_EQ(itemClicks, 1);
}

TEST_F(ScrollFixture, DragScrollsClampsAndIsNoTap) {
    scroll->setNormalizedPosition({0, 0});  // the row is in view
    // A fixed canvas point from here on: it does not follow the row when the content scrolls.
    const Vec2 start = engine::canvasCentreOf(mustFind(world, "List/Content/Row"));
    press(start);
    moveTo(start + Vec2{0, -30});
    moveTo(start + Vec2{0, -108});
    moveTo(start);
    release(start);
    EXPECT_EQ(itemClicks, 0)
        << "a press that became a drag is no tap, even released where it began";

    scroll->setNormalizedPosition({0, 0.5f});
    press(start);
    moveTo(start + Vec2{0, -30});
    moveTo(start + Vec2{0, -108});
    release(start + Vec2{0, -108});
    // Dragging one unit shows more of the bottom: from 0.5 towards 0 by 1/8.
    EXPECT_LT(scroll->normalizedPosition().y, 0.5f - 0.1f);

    press(start);
    // 2000 pixels are more than 18 units at 108 pixels each, well past the 8 there are to scroll.
    // The second that follows the release lets leftover motion end before the velocity is compared
    // with exactly zero.
    moveTo(start + Vec2{0, 2000});
    release(start + Vec2{0, 2000});
    run.seconds(1.0);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f) << "clamped at the top";
    EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
}

TEST_F(ScrollFixture, AFingerThatRestsBeforeLiftingLeavesNoFling) {
    scroll->setNormalizedPosition({0, 0.5f});
    const Vec2 start = engine::canvasCentreOf(viewport);
    press(start);
    // Several moves inside one frame count together, not as a burst of speed.
    world.input().pushPointer(PointerEvent::Phase::Move, start + Vec2{0, -20});
    // Pushed directly because moveTo would run a frame between the two moves.
    world.input().pushPointer(PointerEvent::Phase::Move, start + Vec2{0, -40});
    run.frames(1);
    const float flingSpeed = scroll->velocity().length();
    // The two moves cover 40 pixels in one frame, 40 / 108 of a unit in 1/60 second or about 22.2
    // units per second. The reported speed has to stay below that.
    EXPECT_LT(flingSpeed, 40.0f / 108.0f * 60.0f);
    run.frames(30);  // rests for half a second
    release(start + Vec2{0, -40});
    EXPECT_LT(scroll->velocity().length(), 0.05f);
}

}  // namespace
