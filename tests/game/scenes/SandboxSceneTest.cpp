#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/GameSetup.h"
#include "game/scenes/SandboxScene.h"

namespace {

struct SandboxSceneTest : testing::Test {
    engine::World world;
    engine::HeadlessRunner run{world};
    void SetUp() override {
        game::installGame(world);
        ASSERT_TRUE(world.scenes().loadScene(game::kSandboxScene));
        run.frames(2);  // built at the end of the first, started in the second
    }
    engine::Label& status() { return *world.find("Canvas/Buttons/Status")->getComponent<engine::Label>(); }
};

TEST_F(SandboxSceneTest, TappingAButtonChangesTheStatusLine) {
    EXPECT_EQ(status().text, "Tap a button");
    EXPECT_TRUE(run.tap("Canvas/Buttons/Play"));
    EXPECT_EQ(status().text, "Play tapped · 1 tap");
    EXPECT_FALSE(run.tap("Canvas/Buttons/Settings/Label")) << "the caption itself catches nothing";
    EXPECT_EQ(status().text, "Settings tapped · 2 taps") << "but passes the tap to its button";
}

TEST_F(SandboxSceneTest, CookingClockFillsAsTimeGoes) {
    auto& fill = *world.find("Canvas/Cooking/Clock1/Full")->getComponent<engine::Image>();
    EXPECT_EQ(fill.fillMethod, engine::FillMethod::Radial360);
    const float before = fill.fillAmount();
    run.seconds(0.5);
    EXPECT_NEAR(fill.fillAmount() - before, 0.5f / 4.0f, 0.01f);
}

TEST_F(SandboxSceneTest, SliderValueShowsAsPercent) {
    engine::GameObject& track = *world.find("Canvas/Volume/Track");
    // Tap at three quarters of the track.
    engine::Vec2 at = engine::canvasCentreOf(track);
    at.x += 0.25f * 420.0f;
    run.tapAt(at);
    EXPECT_NEAR(track.getComponent<engine::Slider>()->value(), 0.75f, 0.01f);
    EXPECT_EQ(world.find("Canvas/Volume/Value")->getComponent<engine::Label>()->text, "75%");
}

}  // namespace

namespace {

TEST_F(SandboxSceneTest, EscapeAndLeavingTheAppPauseWhileTheOverlayResumes) {
    engine::GameObject& overlay = *world.find("Canvas/PauseOverlay");
    auto& fill = *world.find("Canvas/Cooking/Clock2/Full")->getComponent<engine::Image>();
    EXPECT_FALSE(overlay.activeSelf());

    world.input().pushKey(engine::Key::Escape);
    run.frames(1);
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
    const float frozen = fill.fillAmount();
    run.seconds(1.0);
    EXPECT_FLOAT_EQ(fill.fillAmount(), frozen) << "the clocks stop while paused";

    EXPECT_TRUE(run.tap(overlay));
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);

    world.sendApplicationPause(true);
    EXPECT_TRUE(overlay.activeSelf());
    world.input().pushKey(engine::Key::Escape);
    run.frames(1);
    EXPECT_FALSE(overlay.activeSelf());
}

}  // namespace
