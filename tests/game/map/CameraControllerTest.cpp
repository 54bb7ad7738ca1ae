/*
 * Checks how the camera controller resizes the map's scroll view for several screen shapes. The
 * fixture builds a bare world with a view, the strip inside it and a camera object wired to the
 * view; a test then sets a screen size, runs one frame and reads the transforms back in design
 * pixels. The parameterised cases get a new world apiece, while the last test changes the size
 * within one world to show that the fit is redone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/map/CameraController.h"

namespace {

using engine::Vec2;

struct Screen {
    const char* name;
    Vec2 size;
    Vec2 view;  // the scroll view's size, design pixels
};

void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.name;
}

// A strip four canvases wide under a scroll view, scrolled to its left end.
class CameraFit : public testing::TestWithParam<Screen> {
protected:
    CameraFit() {
        engine::setPixelRect(view.transform(), {0, 0}, {1920, 1080});
        engine::setPixelRect(content.transform(), {-960, 0}, {7680, 1080});
        // With the pivot on the strip's left edge at mid height, localPosition() is that left end,
        // which the tests compare with half the view's width.
        content.transform().setPivot({0.0f, 0.5f});
        auto& scroll = view.addComponent<engine::ScrollView>();
        scroll.content = content.handle();
        scroll.horizontal = true;
        scroll.vertical = false;
        world.createObject("Main Camera").addComponent<game::CameraController>().ScrollView =
            view.handle();
    }

    Vec2 pixels(Vec2 units) const { return units * engine::space::kPixelsPerUnit; }

    // Declaration order matters: run, view and content are initialised from world, and content
    // also needs view as its parent.
    engine::World world;
    engine::HeadlessRunner run{world};
    engine::GameObject& view = world.createObject("ScrollView");
    engine::GameObject& content = world.createObject("Content", &view);
};

TEST_P(CameraFit, TheViewShowsWhatTheScreenShowsUpToTheArtAndTheStripStaysInPlace) {
    const Screen& s = GetParam();
    world.setScreenSize(s.size);
    run.frames(1);
    const Vec2 size = pixels(view.transform().size());
    EXPECT_NEAR(size.x, s.view.x, 0.5f);
    EXPECT_NEAR(size.y, s.view.y, 0.5f);
    // The strip's left end meets the view's left edge and it is not moved up or down.
    const Vec2 left = pixels(content.transform().localPosition());
    // Positions count from the view's centre, so a view 2348 wide expects the left end at -1174.
    EXPECT_NEAR(left.x, -s.view.x * 0.5f, 0.5f);
    EXPECT_NEAR(left.y, 0.0f, 1e-3f);
}

// For example, 1024x768 scaled to 1920 wide is 1440 high, and 1448 is expected.
INSTANTIATE_TEST_SUITE_P(
    Map, CameraFit,
    // What is shown, a little more where it goes past the canvas (its edge falls between pixels).
    testing::Values(Screen{"SixteenByNine", {1920, 1080}, {1920, 1080}},
                    Screen{"NineteenAndAHalfByNine", {2340, 1080}, {2348, 1080}},
                    Screen{"TwentyOneByNine", {2520, 1080}, {2528, 1080}},
                    Screen{"WiderThanTheArtStopsAtIt", {3840, 1080}, {2560, 1080}},
                    Screen{"FourByThree", {1024, 768}, {1920, 1448}},
                    Screen{"SixteenByTen", {1920, 1200}, {1920, 1208}}),
    [](const testing::TestParamInfo<Screen>& param) { return std::string(param.param.name); });

TEST_F(CameraFit, FitsAgainWhenTheScreenChangesShape) {
    world.setScreenSize({1920, 1080});
    run.frames(1);
    world.setScreenSize({2520, 1080});
    run.frames(1);
    EXPECT_NEAR(pixels(view.transform().size()).x, 2528.0f, 0.5f);
    world.setScreenSize({1920, 1200});
    run.frames(1);
    EXPECT_NEAR(pixels(view.transform().size()).x, 1920.0f, 0.5f);
    EXPECT_NEAR(pixels(view.transform().size()).y, 1208.0f, 0.5f);
}

}  // namespace
