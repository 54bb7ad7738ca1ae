#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "backend/Letterbox.h"
#include "engine/core/Space.h"

using backend::Letterbox;
using backend::PixelRect;
using engine::Vec2;

namespace {

struct Fit {
    int width;
    int height;
    float scale;
    PixelRect canvas;  // where the canvas (the safe area) lands
    Vec2 shown;        // the canvas pixels the whole output shows
};

void PrintTo(const Fit& fit, std::ostream* out) {
    *out << fit.width << "x" << fit.height << " output";
}

class LetterboxFit : public testing::TestWithParam<Fit> {};

TEST_P(LetterboxFit, CanvasIsCentredWholeAndTheOutputShowsMoreAroundIt) {
    const Fit& fit = GetParam();
    const Letterbox box(fit.width, fit.height);
    EXPECT_FLOAT_EQ(box.scale(), fit.scale);
    EXPECT_EQ(box.canvasRect(), fit.canvas);
    EXPECT_EQ(box.shownRect(), (PixelRect{0, 0, fit.width, fit.height}));

    // The output's corners are the shown area's, centred on the canvas.
    const Vec2 shown = engine::space::shownCanvasSize(
        {static_cast<float>(fit.width), static_cast<float>(fit.height)});
    EXPECT_NEAR(shown.x, fit.shown.x, 0.5f);
    EXPECT_NEAR(shown.y, fit.shown.y, 0.5f);
    const Vec2 topLeft = box.toCanvas({0, 0});
    EXPECT_NEAR(topLeft.x, 960 - shown.x * 0.5f, 1.0f);
    EXPECT_NEAR(topLeft.y, 540 - shown.y * 0.5f, 1.0f);

    // Corners and centre land where the rectangle says, and come back.
    const Vec2 corner = box.toOutput({1920, 1080});
    EXPECT_NEAR(corner.x, static_cast<float>(fit.canvas.x + fit.canvas.w), 0.5f);
    EXPECT_NEAR(corner.y, static_cast<float>(fit.canvas.y + fit.canvas.h), 0.5f);
    const Vec2 middle = box.toOutput({960, 540});
    EXPECT_NEAR(middle.x, fit.width * 0.5f, 0.5f);
    EXPECT_NEAR(middle.y, fit.height * 0.5f, 0.5f);
    for (const Vec2 p : {Vec2{0, 0}, Vec2{123.5f, 1000}, Vec2{1920, 1080}}) {
        const Vec2 back = box.toCanvas(box.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, LetterboxFit,
    testing::Values(Fit{1920, 1080, 1.0f, {0, 0, 1920, 1080}, {1920, 1080}},       // 16:9, design
                    Fit{1280, 720, 2.0f / 3.0f, {0, 0, 1280, 720}, {1920, 1080}},  // 16:9, smaller
                    Fit{2340, 1080, 1.0f, {210, 0, 1920, 1080}, {2340, 1080}},     // 19.5:9 phone
                    Fit{2160, 1080, 1.0f, {120, 0, 1920, 1080}, {2160, 1080}},     // 2:1
                    Fit{2520, 1080, 1.0f, {300, 0, 1920, 1080}, {2520, 1080}},     // 21:9 monitor
                    Fit{1024, 768, 1024.0f / 1920.0f, {0, 96, 1024, 576}, {1920, 1440}},  // 4:3
                    Fit{1920, 1200, 1.0f, {0, 60, 1920, 1080}, {1920, 1200}},             // 16:10
                    Fit{1080, 1920, 0.5625f, {0, 656, 1080, 608}, {1920, 3413.3f}},   // portrait
                    Fit{2560, 1440, 4.0f / 3.0f, {0, 0, 2560, 1440}, {1920, 1080}}),  // high-DPI
    [](const testing::TestParamInfo<Fit>& tested) {
        return std::to_string(tested.param.width) + "x" + std::to_string(tested.param.height);
    });

TEST(Letterbox, WindowPointsOnAHighDpiOutputMapThroughItsPixels) {
    // A 1280x720 window whose drawable is 2x: the same canvas point under the same mouse.
    const Letterbox retina(2560, 1440);
    const Vec2 window{1280, 720};
    const Vec2 centre = retina.windowToCanvas({640, 360}, window);
    EXPECT_FLOAT_EQ(centre.x, 960);
    EXPECT_FLOAT_EQ(centre.y, 540);
    const Vec2 corner = retina.windowToCanvas({1280, 720}, window);
    EXPECT_FLOAT_EQ(corner.x, 1920);
    EXPECT_FLOAT_EQ(corner.y, 1080);

    // 4:3 at 2x: the top bar is 96 points (192 pixels) tall.
    const Letterbox tall(2048, 1536);
    const Vec2 topEdge = tall.windowToCanvas({512, 96}, {1024, 768});
    EXPECT_FLOAT_EQ(topEdge.x, 960);
    EXPECT_NEAR(topEdge.y, 0, 1e-3f);
    EXPECT_LT(tall.windowToCanvas({512, 10}, {1024, 768}).y, 0) << "above the safe area";
}

TEST(Letterbox, CanvasRectanglesRoundToSharedEdgesAndIntersect) {
    const Letterbox box(1024, 768);
    const PixelRect left = box.toOutputRect({0, 0}, {100, 100});
    const PixelRect right = box.toOutputRect({100, 0}, {200, 100});
    EXPECT_EQ(left.x + left.w, right.x) << "neighbours share an edge, with no gap or overlap";
    EXPECT_EQ(left.y, 96);

    EXPECT_EQ(backend::intersect({0, 0, 100, 100}, {50, 60, 100, 100}),
              (PixelRect{50, 60, 50, 40}));
    EXPECT_TRUE(backend::intersect({0, 0, 10, 10}, {20, 0, 10, 10}).empty());
}

}  // namespace

// A viewport is the part of the output the canvas is fitted into, counted from the bottom
// left; taps come back through the same sub-rectangle.
TEST(Letterbox, AViewportFitsTheCanvasIntoItsPartOfTheOutput) {
    // A 16:9 viewport in a 2:1 output: the canvas lands as without one, but only it is shown.
    const float width = 1.0f / 1.125f;
    const Letterbox narrowed(2160, 1080, {(1.0f - width) * 0.5f, 0.0f, width, 1.0f});
    EXPECT_EQ(narrowed.canvasRect(), Letterbox(2160, 1080).canvasRect());
    EXPECT_EQ(narrowed.shownRect(), narrowed.canvasRect());

    // The bottom-right quarter of a 16:9 output: y counts up from the bottom.
    const Letterbox quarter(1920, 1080, {0.5f, 0.0f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(quarter.scale(), 0.5f);
    EXPECT_EQ(quarter.canvasRect(), (PixelRect{960, 540, 960, 540}));
    EXPECT_EQ(quarter.shownRect(), quarter.canvasRect());
    const Vec2 tapped = quarter.windowToCanvas({1440, 810}, {1920, 1080});
    EXPECT_FLOAT_EQ(tapped.x, 960);
    EXPECT_FLOAT_EQ(tapped.y, 540);
    EXPECT_LT(quarter.windowToCanvas({480, 810}, {1920, 1080}).x, 0) << "left of the viewport";
}
