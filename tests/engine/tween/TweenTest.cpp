/*
 * Checks the easing curves at chosen points, then runs tweens in a world stepped by 0.1 seconds a
 * frame. A test starts tweens through the world's tween manager, steps the frames and reads the
 * result from the object's transform, its tint or a callback. The later tests cover lifetime: a
 * tween ends with its object or on cancel, and a completion callback may start, cancel or destroy
 * things while the tweens are being updated.
 */
#include <gtest/gtest.h>

#include "engine/core/Tintable.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/tween/Easing.h"

using engine::Ease;
using engine::GameObject;
using engine::Vec2;

namespace {

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOneExceptPunchWhichReturns) {
    // Walks the enum by number up to Punch, so an ease placed after Punch would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::Punch); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_NEAR(engine::ease(e, 0.0f), 0.0f, 1e-5f) << i;
        EXPECT_NEAR(engine::ease(e, 1.0f), e == Ease::Punch ? 0.0f : 1.0f, 1e-5f) << i;
    }
    EXPECT_LT(engine::ease(Ease::InBack, 0.2f), 0.0f) << "back eases pull back first";
    EXPECT_GT(engine::ease(Ease::OutBack, 0.8f), 1.0f) << "and overshoot on the way out";
    EXPECT_GT(engine::ease(Ease::OutElastic, 0.15f), 1.0f);
    EXPECT_GT(engine::ease(Ease::Punch, 0.11f), 0.8f);
    EXPECT_LT(engine::ease(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(engine::ease(Ease::OutQuad, 0.5f), 0.5f);
    // An ease that runs in and out the same way passes through the middle at half time.
    EXPECT_NEAR(engine::ease(Ease::InOutCubic, 0.5f), 0.5f, 1e-5f);
}

// Gives fade and colour tweens something to act on: they reach the colour through the Tintable
// interface, and the test reads it back from c.
struct Tinted : engine::Component, engine::Tintable {
    engine::Color c = engine::Color::white();
    engine::Color color() const override { return c; }
    void setColor(engine::Color value) override { c = value; }
};

struct TweenTest : testing::Test {
    engine::World world;
    engine::HeadlessRunner run{world, 0.1f};
    GameObject& object = world.createObject("Obj");
};

TEST_F(TweenTest, MoveReachesTargetAfterDelayAndCompletesOnce) {
    int completed = 0;
    world.tweens().moveLocal(object, {10, 0}, 1.0f).setDelay(0.5f).setOnComplete([&] {
        ++completed;
    });
    // Five frames use up the delay of 0.5. Five more are half of the one-second move, so x is 10 *
    // 0.5 = 5, and the last six reach the end with a frame to spare.
    run.frames(5);
    EXPECT_EQ(object.transform().localPosition(), Vec2(0, 0));
    run.frames(5);
    EXPECT_NEAR(object.transform().localPosition().x, 5.0f, 1e-4f);
    run.frames(6);
    EXPECT_EQ(object.transform().localPosition(), Vec2(10, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(world.tweens().isTweening(object));
}

TEST_F(TweenTest, WorldMoveScaleRotateSizeFadeAndColourLand) {
    GameObject& parent = world.createObject("Parent");
    parent.transform().setLocalPosition({3, 3});
    GameObject& child = world.createObject("Child", &parent);
    Tinted& tint = child.addComponent<Tinted>();
    auto& t = world.tweens();
    // All five tweens run on the child at once, which works because each changes a different
    // property.
    t.move(child, {1, 1}, 0.3f);
    t.scale(child, {2, 2}, 0.3f);
    t.rotate(child, 90, 0.3f);
    t.size(child, {4, 5}, 0.3f);
    t.fade(child, 0.25f, 0.3f);
    run.frames(4);
    EXPECT_NEAR(child.transform().position().x, 1.0f, 1e-4f);
    // The parent stands at 3, so a world x of 1 is 1 - 3 = -2 in the child's own space.
    EXPECT_NEAR(child.transform().localPosition().x, -2.0f, 1e-4f);
    EXPECT_EQ(child.transform().localScale(), Vec2(2, 2));
    EXPECT_FLOAT_EQ(child.transform().localRotation(), 90.0f);
    EXPECT_EQ(child.transform().size(), Vec2(4, 5));
    EXPECT_FLOAT_EQ(tint.c.a, 0.25f);
    EXPECT_FLOAT_EQ(tint.c.r, 1.0f) << "fade leaves the colour alone";

    t.color(child, engine::Color{0, 0.5f, 1, 1}, 0.2f);
    run.frames(3);
    EXPECT_EQ(tint.c, (engine::Color{0, 0.5f, 1, 1}));
}

// A pass of 0.2 takes two frames and the repeat adds a second pass that runs backwards, giving
// 0.5, 1, 0.5, 0. Six frames are stepped to show that no fifth value is reported.
TEST_F(TweenTest, PingPongRepeatsAndValueTweenReportsEveryStep) {
    std::vector<float> values;
    world.tweens()
        .value(&object, 0, 1, 0.2f, [&](float v) { values.push_back(v); })
        .setRepeat(1)
        .setPingPong();
    run.frames(6);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_FLOAT_EQ(values[1], 1.0f);
    EXPECT_FLOAT_EQ(values[3], 0.0f);
}

TEST_F(TweenTest, TweenDiesWithItsObjectAndCancelSkipsCompletion) {
    bool completed = false;
    world.tweens().moveLocal(object, {1, 1}, 1.0f).setOnComplete([&] { completed = true; });
    GameObject& other = world.createObject("Other");
    auto tween = world.tweens().scale(other, {3, 3}, 1.0f).setOnComplete([&] { completed = true; });
    run.frames(2);
    world.destroy(object);
    tween.cancel();
    run.frames(20);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.isAlive());
    EXPECT_EQ(world.tweens().size(), 0u);
    // A cancelled tween leaves the value where it had got to and does not jump to the target.
    EXPECT_LT(other.transform().localScale().x, 3.0f);
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOrDestroyTheObject) {
    // The second tween is started from within the first one's completion, and its own completion
    // destroys the object both were moving.
    world.tweens().moveLocal(object, {1, 0}, 0.1f).setOnComplete([&] {
        world.tweens().moveLocal(object, {1, 1}, 0.1f).setOnComplete([&] {
            world.destroy(object);
        });
    });
    // Taken while the object is alive, since the reference may not be used once it is destroyed;
    // the handle then tests as false.
    auto handle = object.handle();
    run.frames(4);
    EXPECT_FALSE(handle);
}

// Both moves end in the same frame. The first one's callback cancels the other after it has
// reached its end but before its completion was called, and that must still silence it.
TEST_F(TweenTest, ATweenCancelledByAnEarlierCompletionOfTheSameFrameDoesNotCallBack) {
    GameObject& other = world.createObject("Other");
    bool secondCalled = false;
    world.tweens().moveLocal(object, {1, 0}, 0.1f).setOnComplete([&] {
        world.tweens().cancel(other);
    });
    world.tweens().moveLocal(other, {1, 0}, 0.1f).setOnComplete([&] { secondCalled = true; });
    run.frames(2);
    EXPECT_FALSE(secondCalled);
}

}  // namespace
