/*
 * Loads the sandbox scene afresh for each test and drives it the way a player would, by taps, keys
 * and elapsed time. The tests then read the components at fixed object paths, so renaming an
 * object in the scene breaks them. Several tests watch the status label, whose text carries a
 * running tap count, so the order and number of taps within a test matter.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/scenes/SandboxScene.h"
#include "support/SceneTest.h"

namespace {

struct SandboxSceneTest : testing_support::SceneTest {
    void SetUp() override { load(game::kSandboxScene); }
    engine::Label& status() { return component<engine::Label>("Canvas/Buttons/Status"); }
};

TEST_F(SandboxSceneTest, TappingAButtonChangesTheStatusLine) {
    EXPECT_EQ(status().text, "Tap a button");
    EXPECT_TRUE(run.tap("Canvas/Buttons/Play"));
    EXPECT_EQ(status().text, "Play tapped · 1 tap");
    EXPECT_FALSE(run.tap("Canvas/Buttons/Settings/Label")) << "the caption itself catches nothing";
    // The count runs on from the Play tap above, so this second tap reads 2 although it is the
    // first on Settings.
    EXPECT_EQ(status().text, "Settings tapped · 2 taps") << "but passes the tap to its button";
}

TEST_F(SandboxSceneTest, CookingClockFillsAsTimeGoes) {
    auto& fill = component<engine::Image>("Canvas/Cooking/Clock1/Full");
    EXPECT_EQ(fill.fillMethod, engine::FillMethod::Radial360);
    const float before = fill.fillAmount();
    run.seconds(0.5);
    // The clock takes 4 s for a full turn, so half a second adds 0.5 / 4 = 0.125. Comparing with
    // the earlier amount keeps the check free of where the clock started.
    EXPECT_NEAR(fill.fillAmount() - before, 0.5f / 4.0f, 0.01f);
}

TEST_F(SandboxSceneTest, SliderValueShowsAsPercent) {
    auto& slider = component<engine::Slider>("Canvas/Volume/Track");
    engine::GameObject& track = slider.gameObject();
    // Tap at three quarters of the track.
    engine::Vec2 at = engine::canvasCentreOf(track);
    // The offset assumes a track 420 canvas units wide: 0.25 * 420 = 105 units right of the
    // centre, which is 0.5 + 0.25 = 0.75 of the way along.
    at.x += 0.25f * 420.0f;
    run.tapAt(at);
    EXPECT_NEAR(slider.value(), 0.75f, 0.01f);
    EXPECT_EQ(component<engine::Label>("Canvas/Volume/Value").text, "75%");
}

TEST_F(SandboxSceneTest, EscapeAndLeavingTheAppPauseWhileTheOverlayResumes) {
    engine::GameObject& overlay = testing_support::mustFind(world, "Canvas/PauseOverlay");
    auto& fill = component<engine::Image>("Canvas/Cooking/Clock2/Full");
    EXPECT_FALSE(overlay.activeSelf());

    world.input().pushKey(engine::Key::Escape);
    run.frames(1);
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
    // Read after the frame that handled Escape, because the clock may still have moved before the
    // pause took hold.
    const float frozen = fill.fillAmount();
    run.seconds(1.0);
    EXPECT_FLOAT_EQ(fill.fillAmount(), frozen) << "the clocks stop while paused";

    EXPECT_TRUE(run.tap(overlay));
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);

    // The overlay was closed just above, so finding it open here can come only from the app pause.
    // The Escape that follows then finds it open and closes it: the key works both ways.
    world.sendApplicationPause(true);
    EXPECT_TRUE(overlay.activeSelf());
    world.input().pushKey(engine::Key::Escape);
    run.frames(1);
    EXPECT_FALSE(overlay.activeSelf());
}

TEST_F(SandboxSceneTest, TappingTheTickPopsItThenItGlowsAgain) {
    auto& animator = component<engine::Animator>("Canvas/Cooking/Done");
    EXPECT_EQ(animator.currentState(), "Glow");
    EXPECT_TRUE(run.tap("Canvas/Cooking/Done"));
    EXPECT_EQ(animator.currentState(), "Pop");
    // Long enough for Pop to run out and hand back to Glow without another tap.
    run.seconds(0.6);
    EXPECT_EQ(animator.currentState(), "Glow");
}

TEST_F(SandboxSceneTest, TappingACharacterPlaysItsNextAnimation) {
    auto& customer = component<engine::SkeletonAnimation>("Canvas/Stage/Customer1");
    EXPECT_EQ(customer.currentAnimationName(), "walking");
    EXPECT_TRUE(run.tap("Canvas/Stage/Customer1/TapArea"));
    EXPECT_EQ(customer.currentAnimationName(), "idle");
    EXPECT_EQ(status().text, "Customer1 idle tapped · 1 tap");
    auto& chef = component<engine::SkeletonAnimation>("Canvas/Stage/Chef");
    // The chef's hands are read at index 1, while the customer's animation is read with the
    // default argument.
    EXPECT_EQ(chef.currentAnimationName(1), "BothHands");
    run.tap("Canvas/Stage/Chef/TapArea");
    EXPECT_EQ(chef.currentAnimationName(1), "OneHand");
}

}  // namespace
