/*
 * Checks which object receives a tap when rectangles overlap, nest, turn, shrink or sit in groups,
 * and what an observer of the input hears. The tests build small object trees in a fresh world,
 * then tap by path through the headless runner, push raw events, or ask for a hit directly. Pushed
 * events wait in a queue until a frame delivers them. Objects are placed in world units, while
 * pushed pointer events use canvas pixels. Results are mostly read from counters on the test
 * components.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/CanvasGroup.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// A visible rectangle that catches taps, with an optional tap counter.
struct Block : engine::Component, engine::RaycastTarget, engine::PointerHandler {
    int clicks = 0;
    int downs = 0;
    bool handles = true;
    bool catchesPointer() const override { return true; }
    void onPointerDown(const engine::PointerEvent&) override { ++downs; }
    void onPointerClick(const engine::PointerEvent&) override { ++clicks; }
};

// Catches the pointer but reacts to nothing, like a popup's background panel.
struct Panel : engine::Component, engine::RaycastTarget {
    bool catchesPointer() const override { return true; }
};

// The runner keeps working on this world, so the world must be declared first: it is then built
// before the runner and destroyed after it.
struct InputTest : testing::Test {
    engine::World world;
    engine::HeadlessRunner run{world};

    // The position is relative to the parent, or to the world for a root. A later sibling is drawn
    // above an earlier one, so the order of calls decides what lies on top.
    GameObject& box(const char* name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent);
        o.transform().setLocalPosition(at);
        o.transform().setSize(size);
        return o;
    }
};

TEST_F(InputTest, TopMostActiveTargetTakesTheTap) {
    GameObject& kitchen = box("Kitchen", {0, 0}, {10, 6});
    Block& pan = box("Pan", {1, 0}, {2, 2}, &kitchen).addComponent<Block>();
    Block& under = box("Under", {1, 0}, {2, 2}, &kitchen).addComponent<Block>();
    under.gameObject().setAsFirstSibling();  // drawn first, so below the pan

    EXPECT_TRUE(run.tap("Kitchen/Pan"));
    EXPECT_EQ(pan.clicks, 1);
    EXPECT_EQ(under.clicks, 0);

    pan.gameObject().setActive(false);
    EXPECT_TRUE(run.tap("Kitchen/Under"));
    EXPECT_EQ(under.clicks, 1) << "inactive objects are skipped";

    pan.gameObject().setActive(true);
    // The popup spans x -4 to 4 and y -2.5 to 2.5, so it covers the whole pan (x 0 to 2, y -1 to
    // 1). Having no handler, it swallows the tap instead of passing it to the pan behind it.
    box("Popup", {0, 0}, {8, 5}).addComponent<Panel>();
    EXPECT_FALSE(run.tap("Kitchen/Pan"));
    EXPECT_EQ(pan.clicks, 1) << "a popup over the kitchen takes the tap";
    EXPECT_EQ(pan.downs, 1);
}

TEST_F(InputTest, TapBubblesToTheNearestHandlerAbove) {
    GameObject& button = box("Button", {0, 0}, {3, 1});
    Block& handler = button.addComponent<Block>();
    // The icon spans x -1.25 to -0.75, inside the button. It is hit first but has no handler, so
    // the click climbs to its parent, and a tap aimed at the icon still counts as having landed.
    box("Icon", {-1, 0}, {0.5f, 0.5f}, &button).addComponent<Panel>();
    EXPECT_TRUE(run.tap("Button/Icon"));
    EXPECT_EQ(handler.clicks, 1);
}

TEST_F(InputTest, ReleasingElsewhereIsNoClickAndObjectsWithoutTargetAreTransparent) {
    Block& a = box("A", {-3, 0}, {2, 2}).addComponent<Block>();
    box("Decoration", {-3, 0}, {4, 4});  // no raycast target: taps pass through
    EXPECT_TRUE(run.tap("A"));
    EXPECT_EQ(a.clicks, 1);

    // Down and Up are sent in separate frames at different places. The release at pixel (1900, 20)
    // is far from A, whose centre is near (636, 540), so the press is counted but no click
    // follows.
    world.input().pushPointer(engine::PointerEvent::Phase::Down,
                              engine::canvasCentreOf(a.gameObject()));
    run.frames(1);
    world.input().pushPointer(engine::PointerEvent::Phase::Up, {1900, 20});
    run.frames(1);
    // One press came from the tap above and one from the raw Down event.
    EXPECT_EQ(a.downs, 2);
    EXPECT_EQ(a.clicks, 1);
}

TEST_F(InputTest, RotatedAndScaledRectanglesAreHitWhereTheyAreDrawn) {
    GameObject& o = box("Bar", {0, 0}, {4, 1});
    o.addComponent<Panel>();
    o.transform().setLocalRotation(90);
    // Turned by 90 degrees, the 4 by 1 bar reaches 2 units up and down but only 0.5 to the sides,
    // so 1.8 hits on the y axis and misses on the x axis. At half scale it reaches only 1 unit up,
    // and the first point misses too.
    EXPECT_EQ(world.input().hitTest(world, {0, 1.8f}), &o);
    EXPECT_EQ(world.input().hitTest(world, {1.8f, 0}), nullptr);
    o.transform().setLocalScale(0.5f);
    EXPECT_EQ(world.input().hitTest(world, {0, 1.8f}), nullptr);
}

TEST_F(InputTest, GroupsMayLetTapsThroughAndThePersistentSceneIsOnTop) {
    Block& below = box("Below", {0, 0}, {4, 4}).addComponent<Block>();
    GameObject& toast = box("Toast", {0, 0}, {4, 4});
    toast.addComponent<Panel>();
    toast.addComponent<engine::CanvasGroup>().blocksRaycasts = false;
    EXPECT_TRUE(run.tap("Below"));
    EXPECT_EQ(below.clicks, 1) << "a group that does not block lets the tap through";

    GameObject& overlay = box("Overlay", {0, 0}, {4, 4});
    Block& top = overlay.addComponent<Block>();
    world.dontDestroyOnLoad(overlay);
    // First among its siblings would normally mean bottom-most. The overlay still wins because it
    // now belongs to the persistent scene, whose order is settled before that of siblings.
    overlay.setAsFirstSibling();
    run.tap("Below");
    EXPECT_EQ(top.clicks, 1) << "the persistent scene is drawn last, so it is tapped first";
    EXPECT_EQ(below.clicks, 1);
}

TEST_F(InputTest, ADisabledHandlerIsPassedOverForTheOneAbove) {
    GameObject& card = box("Card", {0, 0}, {4, 2});
    Block& outer = card.addComponent<Block>();
    Block& inner = box("Inner", {0, 0}, {2, 1}, &card).addComponent<Block>();
    // Both rectangles lie under the tapped point, so a disabled component must neither take the
    // click nor keep it from the card.
    inner.setEnabled(false);
    run.tap("Card/Inner");
    EXPECT_EQ(outer.clicks, 1);
    EXPECT_EQ(inner.clicks, 0);
}

TEST_F(InputTest, AZeroScaledObjectCatchesNothing) {
    GameObject& popup = box("Popup", {5, 3}, {2, 2});
    popup.addComponent<Panel>();
    // A scale of zero cannot be inverted to map a point back into the rectangle. Neither the
    // object's own position nor a distant point may count as a hit.
    popup.transform().setLocalScale(0.0f);
    EXPECT_EQ(world.input().hitTest(world, {0, 0}), nullptr);
    EXPECT_EQ(world.input().hitTest(world, {5, 3}), nullptr);
}

}  // namespace

namespace {

// What a recording of the session hears: each event in the frame that delivers it, and the
// application's pause changes as they are sent.
TEST(InputObserver, HearsEachEventAsTheFrameDeliversItAndEachPauseChange) {
    struct Listener : engine::Input::Observer {
        std::vector<std::string> heard;
        void pointerDelivered(const engine::PointerEvent& e) override {
            heard.push_back("pointer " + std::to_string(static_cast<int>(e.phase)) + " at " +
                            std::to_string(static_cast<int>(e.canvas.x)));
        }
        void keyDelivered(engine::Key) override { heard.push_back("key"); }
        void applicationPauseSent(bool paused) override {
            heard.push_back(paused ? "pause" : "resume");
        }
    } listener;
    engine::World world;
    world.input().setObserver(&listener);
    world.input().pushPointer(engine::PointerEvent::Phase::Down, {100.0f, 50.0f});
    world.input().pushKey(engine::Key::Escape);
    EXPECT_TRUE(listener.heard.empty()) << "queued is not yet delivered";
    // The pause is sent at once while the earlier pointer and key events still wait for the next
    // step, so "pause" comes first in the expected list.
    world.sendApplicationPause(true);
    world.step(0.016f);
    world.input().pushPointer(engine::PointerEvent::Phase::Up, {120.0f, 50.0f});
    world.step(0.016f);
    // The input holds a plain pointer to the local listener. After this call the resume below goes
    // unheard, which is why the list has no "resume".
    world.input().setObserver(nullptr);
    world.sendApplicationPause(false);
    world.step(0.016f);
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"pause", "pointer 0 at 100", "key", "pointer 2 at 120"}));
}

}  // namespace
