#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/map/CameraController.h"

namespace {

struct Screen {
    const char* name;
    engine::Vec2 size;
    engine::Viewport expected;
};

void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.name;
}

class CameraFit : public testing::TestWithParam<Screen> {
protected:
    engine::World world;
    engine::HeadlessRunner run{world};
};

TEST_P(CameraFit, KeepsTheCanvasSixteenByNineOnWiderScreens) {
    const Screen& s = GetParam();
    world.setScreenSize(s.size);
    world.createObject("Main Camera").addComponent<game::CameraController>();
    run.frames(1);
    const engine::Viewport& v = world.viewport();
    EXPECT_NEAR(v.x, s.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, s.expected.y, 1e-4f);
    EXPECT_NEAR(v.width, s.expected.width, 1e-4f);
    EXPECT_NEAR(v.height, s.expected.height, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Map, CameraFit,
    testing::Values(Screen{"TwoByOne", {2160, 1080}, {0.0555556f, 0, 0.8888889f, 1}},
                    Screen{"SixteenByNine", {1920, 1080}, {0, 0, 1, 1}},
                    Screen{"FourByThreeKeepsTheWholeOutput", {1024, 768}, {0, 0, 1, 1}}),
    [](const testing::TestParamInfo<Screen>& param) { return std::string(param.param.name); });

TEST(CameraController, FitsAgainWhenTheScreenWidthChangesAndHandsTheWholeOutputBack) {
    engine::World world;
    engine::HeadlessRunner run{world};
    engine::GameObject& camera = world.createObject("Main Camera");
    auto& controller = camera.addComponent<game::CameraController>();
    run.frames(1);
    EXPECT_EQ(world.viewport(), engine::Viewport{});

    world.setScreenSize({2160, 1080});
    run.frames(1);
    EXPECT_FLOAT_EQ(controller.lastScreenWidth, 2160.0f);
    EXPECT_NEAR(world.viewport().width, 0.8888889f, 1e-4f);

    world.destroy(camera);
    run.frames(1);
    EXPECT_EQ(world.viewport(), engine::Viewport{}) << "the next scene starts whole";
}

}  // namespace
