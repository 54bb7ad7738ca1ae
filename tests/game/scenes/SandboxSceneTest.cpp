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
    at.x += 0.25f * 560.0f;
    run.tapAt(at);
    EXPECT_NEAR(track.getComponent<engine::Slider>()->value(), 0.75f, 0.01f);
    EXPECT_EQ(world.find("Canvas/Volume/Value")->getComponent<engine::Label>()->text, "75%");
}

}  // namespace
