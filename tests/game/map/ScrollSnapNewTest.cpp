#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "MapFixture.h"
#include "engine/ui/ScrollView.h"
#include "game/map/ScrollSnapNew.h"
#include "game/progress/StoreKeys.h"

namespace {

using map_test::levelButton;

struct Centring {
    const char* name;
    int unlockedRestaurant;
    int currentLevel;
    int expectedButton;
    // Where the strip ends up: a button near an end of the strip cannot reach the middle.
    float expectedPosition;
};

void PrintTo(const Centring& c, std::ostream* out) {
    *out << c.name;
}

class ScrollSnapNewTest : public map_test::MapTest, public testing::WithParamInterface<Centring> {};

TEST_P(ScrollSnapNewTest, CentresTheCurrentLevelOfTheHighestUnlockedRestaurant) {
    const Centring& c = GetParam();
    prefs().setInt(game::keys::unlockedRestaurant, c.unlockedRestaurant);
    prefs().setInt(game::keys::currentRestaurant, 1);  // not the block that counts
    prefs().setInt(game::keys::currentRestaurantLevel, c.currentLevel);
    openMap();
    const auto& snap = component<game::ScrollSnapNew>("Canvas/ScrollView");
    EXPECT_EQ(snap.nbrItemToScroll, c.expectedButton);
    const auto& scroll = component<engine::ScrollView>("Canvas/ScrollView");
    EXPECT_NEAR(scroll.normalizedPosition().x, c.expectedPosition, 1e-4f);
    EXPECT_EQ(scroll.normalizedPosition().y, 0.0f);
}

// The strip is 15360 px wide under a 1920 px view: 13440 px of travel. Button 37 (world 2,
// level 7) stands at 3840 + 840 px, so the middle of the view reaches it at 3720 / 13440.
INSTANTIATE_TEST_SUITE_P(
    Map, ScrollSnapNewTest,
    testing::Values(Centring{"SecondRestaurantLevel7", 2, 7, 37, 3720.0f / 13440.0f},
                    Centring{"FirstLevelStaysAtTheLeftEnd", 1, 1, 1, 0.0f},
                    Centring{"LastLevelStopsAtTheRightEnd", 4, 30, 120, 1.0f}),
    [](const testing::TestParamInfo<Centring>& param) { return std::string(param.param.name); });

class MapStrip : public map_test::MapTest {};

TEST_F(MapStrip, TheCentredButtonStandsInTheMiddleOfTheView) {
    prefs().setInt(game::keys::unlockedRestaurant, 2);
    prefs().setInt(game::keys::currentRestaurantLevel, 7);
    openMap();
    const engine::GameObject& button = testing_support::mustFind(world, levelButton(37));
    EXPECT_NEAR(game::ScrollSnapNew::GetWidgetWorldPoint(button).x, 0.0f, 1e-3f);
}

// The worlds' pictures catch the finger, so a drag anywhere on the strip, level buttons
// included, scrolls it; a drag that started on a button does not start its level.
TEST_F(MapStrip, ADragOnTheMapScrollsTheStripAndStartsNoLevel) {
    openMap();
    const auto& scroll = component<engine::ScrollView>("Canvas/ScrollView");
    ASSERT_EQ(scroll.normalizedPosition().x, 0.0f);
    using Phase = engine::PointerEvent::Phase;
    // Level 1 first, while it is under the finger at (120, 760); then open ground.
    for (const engine::Vec2 from : {engine::Vec2{120, 760}, engine::Vec2{1500, 900}}) {
        const float before = scroll.normalizedPosition().x;
        world.input().pushPointer(Phase::Down, from);
        run.frames(1);
        for (float dx = -100; dx >= -600; dx -= 100) {
            world.input().pushPointer(Phase::Move, from + engine::Vec2{dx, 0});
            run.frames(1);
        }
        world.input().pushPointer(Phase::Up, from + engine::Vec2{-600, 0});
        run.frames(1);
        EXPECT_GT(scroll.normalizedPosition().x, before) << "dragged from " << from.x;
    }
    EXPECT_EQ(world.find("Canvas/PrePlay"), nullptr) << "the drag from level 1 was no tap";
}

}  // namespace
