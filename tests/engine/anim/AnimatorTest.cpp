/*
 * Plays keyframe clips on a small popup with a child panel and checks the pose after a counted
 * number of frames. A clip's tracks move the animator's own object or a child named by the track.
 * HeadlessRunner advances the world by 0.1 s a frame, so values follow from the frame count.
 * Besides posing, the tests cover how states loop, end, lead on to another, follow the game's
 * clock or not, and report names that cannot be found.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Tintable.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Animator;
using engine::Ease;
using engine::GameObject;
using engine::KeyframeTrack;

namespace {

// Gives alpha tracks something to write to: it just stores the colour, so a test can read it back.
struct Tinted : engine::Component, engine::Tintable {
    engine::Color c = engine::Color::white();
    engine::Color color() const override { return c; }
    void setColor(engine::Color value) override { c = value; }
};

// A popup whose root grows in with an overshoot while its panel rises and fades in.
AnimationClip popupOpening() {
    return {{KeyframeTrack{"",
                           AnimatedProperty::Scale,
                           {{0.0f, 0.0f}, {0.2f, 1.2f, Ease::OutQuad}, {0.4f, 1.0f}}},
             KeyframeTrack{"Panel", AnimatedProperty::PositionY, {{0.0f, -1.0f}, {0.4f, 0.0f}}},
             KeyframeTrack{"Panel", AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.4f, 1.0f}}}},
            false};
}

// Moves 10 units in 1 second, so each frame of 0.1 s at normal speed adds 1 to x.
AnimationClip slideRight(bool loop) {
    return {{KeyframeTrack{"", AnimatedProperty::PositionX, {{0.0f, 0.0f}, {1.0f, 10.0f}}}}, loop};
}

struct AnimatorTest : testing::Test {
    // The world comes first because the members below are built from it, in this order; the panel
    // also needs the popup as its parent.
    engine::World world;
    engine::HeadlessRunner run{world, 0.1f};
    GameObject& popup = world.createObject("Popup");
    GameObject& panel = world.createObject("Panel", &popup);
    Tinted& panelTint = panel.addComponent<Tinted>();
    Animator& animator = popup.addComponent<Animator>();

    // The log is shared between tests, so it is emptied for the counts to start from zero.
    AnimatorTest() { engine::log().clear(); }
    float x() const { return popup.transform().localPosition().x; }
};

TEST_F(AnimatorTest, PlayingAStatePosesAtOnceAndReachesItsKeyframes) {
    animator.addState("Open", popupOpening());
    animator.play("Open");
    EXPECT_EQ(popup.transform().localScale().x, 0.0f) << "the first key applies before any frame";
    EXPECT_FLOAT_EQ(panelTint.c.a, 0.0f);

    run.frames(1);
    // Half way to the key at 0.2 s, OutQuad gives 1 - 0.5 x 0.5 = 0.75. The easing named on a key
    // shapes the way towards it.
    EXPECT_NEAR(popup.transform().localScale().x, 1.2f * 0.75f, 1e-4f)
        << "eased into the second key";
    run.frames(1);
    EXPECT_NEAR(popup.transform().localScale().y, 1.2f, 1e-4f);
    // The panel's track runs to 0.4 s, so at 0.2 s it is half faded in, and the clip as a whole is
    // half played.
    EXPECT_NEAR(panelTint.c.a, 0.5f, 1e-4f);
    EXPECT_TRUE(animator.isPlaying("Open"));
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4f);

    // Reaches 0.5 s, past the end at 0.4 s: the pose must stop at the last keys and not run beyond
    // them.
    run.frames(3);
    EXPECT_EQ(popup.transform().localScale(), (engine::Vec2{1, 1}));
    EXPECT_EQ(panel.transform().localPosition().y, 0.0f);
    EXPECT_EQ(panelTint.c, engine::Color::white());
    EXPECT_FALSE(animator.isPlaying("Open")) << "a one-shot state ends";
    EXPECT_EQ(animator.currentState(), "Open") << "and still reports itself, holding its pose";
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, LoopingStateWrapsAndCountsItsLoops) {
    animator.addState("Slide", slideRight(true));
    animator.play("Slide");
    // 2.5 s is two whole loops and a half: the position wraps to 5, while normalizedTime keeps the
    // loops in its whole part.
    run.frames(25);
    EXPECT_NEAR(x(), 5.0f, 1e-3f);
    EXPECT_NEAR(animator.normalizedTime(), 2.5f, 1e-3f);
    EXPECT_TRUE(animator.isPlaying("Slide"));
    EXPECT_FALSE(animator.isPlaying("Other"));

    // Playing the current state again restarts it, and the pose is applied without running a
    // frame.
    animator.play("Slide", 0.25f);
    EXPECT_NEAR(x(), 2.5f, 1e-4f) << "played again from a given point";
}

TEST_F(AnimatorTest, AnEndedStateMovesOnToItsNextState) {
    // The last argument names the state to go to at the end. The clip is as long as its longest
    // track, 0.3 s, although the panel's track is over at 0.2 s.
    animator.addState(
        "Intro",
        {{KeyframeTrack{"Panel", AnimatedProperty::Active, {{0.0f, 0.0f}, {0.2f, 1.0f}}},
          KeyframeTrack{"", AnimatedProperty::Rotation, {{0.0f, 0.0f}, {0.3f, 90.0f}}}},
         false},
        "Idle");
    animator.addState("Idle", slideRight(true));
    animator.play("Intro");
    EXPECT_FALSE(panel.activeSelf());
    run.frames(1);
    EXPECT_FALSE(panel.activeSelf()) << "an active flag jumps at its key";
    EXPECT_NEAR(popup.transform().localRotation(), 30.0f, 1e-3f);
    run.frames(1);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(animator.currentState(), "Intro");
    // At 0.3 s the end is reached: the final rotation is written and the next state becomes
    // current within the same frame.
    run.frames(1);
    EXPECT_EQ(popup.transform().localRotation(), 90.0f) << "the last pose lands before moving on";
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_TRUE(animator.isPlaying("Idle"));
    // Idle starts from its beginning: two frames after the change, x is 2.
    run.frames(2);
    EXPECT_NEAR(x(), 2.0f, 1e-4f);
}

struct ClockCase {
    const char* name;
    bool unscaled;
    float speed;
    float expectedX;  // after 0.3 s of frames with the game paused
};

void PrintTo(const ClockCase& c, std::ostream* out) {
    *out << (c.unscaled ? "unscaled" : "scaled") << " time at speed " << c.speed;
}

// AnimatorTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AnimatorClockTest : public AnimatorTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(AnimatorClockTest, PausedGameStopsOnlyScaledStates) {
    // A time scale of 0 is the paused game.
    world.time().setTimeScale(0.0f);
    animator.useUnscaledTime = GetParam().unscaled;
    animator.speed = GetParam().speed;
    animator.addState("Slide", slideRight(false));
    animator.play("Slide");
    run.frames(3);
    EXPECT_NEAR(x(), GetParam().expectedX, 1e-4f);
}

// The three frames make 0.3 s, so x is 3 at speed 1 and 6 at speed 2. Running backwards from the
// start stays at the first key, 0, and does not go negative.
INSTANTIATE_TEST_SUITE_P(Clocks, AnimatorClockTest,
                         testing::Values(ClockCase{"Unscaled", true, 1.0f, 3.0f},
                                         ClockCase{"UnscaledTwiceAsFast", true, 2.0f, 6.0f},
                                         ClockCase{"Scaled", false, 1.0f, 0.0f},
                                         ClockCase{"UnscaledBackwards", true, -1.0f, 0.0f}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(AnimatorTest, UnknownStateOrTargetIsLoggedOnceAndChangesNothing) {
    animator.addState("Slide", slideRight(true));
    animator.play("Slide");
    run.frames(2);
    // A failed play must leave the running state alone: x stays at 2 and moves on to 3 with the
    // next frame.
    animator.play("Missing");
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "no state \"Missing\""), 1u);
    EXPECT_EQ(animator.currentState(), "Slide");
    EXPECT_NEAR(x(), 2.0f, 1e-4f);
    run.frames(1);
    EXPECT_NEAR(x(), 3.0f, 1e-4f) << "the current state carries on";

    animator.addState("Ghost",
                      {{KeyframeTrack{"Nobody", AnimatedProperty::Scale, {{0.0f, 2.0f}}}}, true});
    animator.play("Ghost");
    // The track misses its target in several frames of a looping state, yet a single error may be
    // logged.
    run.frames(3);
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "no object at \"Nobody\""), 1u);
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, ""), 2u);
}

}  // namespace
