#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>

#include "game/wheel/SpinMotion.h"
#include "game/wheel/WheelGeometry.h"
#include "game/wheel/WheelLayout.h"

namespace {

using game::SpinMotion;
namespace geometry = game::wheelGeometry;

struct OverlapCase {
    const char* name;
    geometry::Outline needle;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

// A slice of 90 degrees, from straight up to straight left, of radius 3.
const geometry::Outline kSlice = geometry::sector(90, 180, 3);

class SectorOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(SectorOverlap, TellsWhetherTheNeedleTouchesTheSlice) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(geometry::overlap(c.needle, kSlice), c.overlaps);
    EXPECT_EQ(geometry::overlap(kSlice, c.needle), c.overlaps) << "either way round";
}

INSTANTIATE_TEST_SUITE_P(
    Needles, SectorOverlap,
    testing::Values(
        OverlapCase{"TipInsideNearTheRim", {{-1, 2.5f}, {-0.9f, 3.5f}, {-1.1f, 3.5f}}, true},
        OverlapCase{"WhollyInside", {{-1, 1}, {-0.5f, 1}, {-0.75f, 1.5f}}, true},
        OverlapCase{"AcrossTheStraightEdge", {{0.2f, 1}, {-0.2f, 1}, {0, 1.4f}}, true},
        // Beside the slice's right edge (x = 0) but within its bounding box corner.
        OverlapCase{"JustRightOfTheStraightEdge", {{0.05f, 1}, {0.3f, 1}, {0.2f, 1.4f}}, false},
        // Within the box around the slice but outside its arc: between the arc and the corner.
        OverlapCase{
            "PastTheArcNearTheCorner", {{-2.9f, 2.9f}, {-2.7f, 2.9f}, {-2.8f, 2.7f}}, false},
        OverlapCase{"BelowTheCentre", {{-1, -0.5f}, {-0.5f, -0.5f}, {-0.75f, -0.1f}}, false}),
    [](const testing::TestParamInfo<OverlapCase>& p) { return std::string(p.param.name); });

// A spin ramps up from speed 1 and then runs down by its reducer a step until the speed is
// 0 or below; the run-down's length is what decides where the wheel stops.
int rampSteps(SpinMotion& motion) {
    int steps = 0;
    while (!motion.round1) {
        motion.updateSpeed();
        ++steps;
    }
    return steps;
}

struct RunDownCase {
    float reducer;
    int steps;
};

void PrintTo(const RunDownCase& c, std::ostream* out) {
    *out << "reducer " << c.reducer;
}

class RunDown : public testing::TestWithParam<RunDownCase> {};

TEST_P(RunDown, TakesAsManyStepsAsTheReducerGives) {
    SpinMotion motion;
    motion.restart(GetParam().reducer);
    // The ramp's 190 additions, then the step that notices it is over and runs down first.
    EXPECT_EQ(rampSteps(motion), 191);
    int steps = 1;
    while (motion.turning()) {
        motion.updateSpeed();
        ++steps;
    }
    EXPECT_EQ(steps, GetParam().steps);
    motion.updateSpeed();
    EXPECT_LE(motion.multiplier, 0.0f) << "stopped, it stays stopped";
    EXPECT_GT(motion.multiplier, -GetParam().reducer);
}

INSTANTIATE_TEST_SUITE_P(Reducers, RunDown,
                         testing::Values(RunDownCase{0.5f, 41}, RunDownCase{0.01f, 2000}),
                         [](const testing::TestParamInfo<RunDownCase>& p) {
                             return p.param.reducer > 0.1f ? std::string("Fastest")
                                                           : std::string("Slowest");
                         });

TEST(SpinOdds, ShareOutEverySpinAndFollowWhereTheWheelStands) {
    const auto fromTop = game::wheelLayout::spinOdds(0.0f);
    EXPECT_NEAR(std::accumulate(fromTop.begin(), fromTop.end(), 0.0f), 1.0f, 1e-4f);
    for (float chance : fromTop) EXPECT_GT(chance, 0.0f) << "every prize can be won";
    // A wheel standing one segment further on stops one segment further on, whatever it draws.
    const auto turned = game::wheelLayout::spinOdds(-game::wheelLayout::kSegmentDegrees);
    for (int i = 0; i < game::wheelLayout::kSegments; ++i) {
        EXPECT_NEAR(turned.at(static_cast<std::size_t>((i + 1) % game::wheelLayout::kSegments)),
                    fromTop.at(static_cast<std::size_t>(i)), 1.5f / 2000)
            << "segment " << i + 1;
    }
}

}  // namespace
