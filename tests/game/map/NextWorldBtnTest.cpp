#include <gtest/gtest.h>

#include <string>

#include "MapFixture.h"
#include "engine/ui/Label.h"
#include "game/progress/StoreKeys.h"
#include "game/rewards/CrossPromoBtn.h"
#include "platform/CrossPromotion.h"

namespace {

class NextWorldBtnTest : public map_test::MapTest {};

TEST_F(NextWorldBtnTest, TheSignpostAtTheEndOfAWorldOpensTheNextWorldPopup) {
    prefs().setInt(game::keys::currentRestaurantLevel, 30);  // the view at the world's end
    openMap();
    EXPECT_EQ(component<engine::Label>("Canvas/ScrollView/Content/World1Ribbon/Title").text,
              "CRISPY RESTAURANT");
    ASSERT_TRUE(run.tap("Canvas/ScrollView/Content/World1NextWorld"));
    EXPECT_NE(world.find("Canvas/NextWorld"), nullptr);
}

// After the last level of the last restaurant there is no next world: the signpost shows the
// game's own cross-promotion card instead, in front of the map.
TEST_F(NextWorldBtnTest, AfterTheVeryLastLevelTheSignpostShowsTheCrossPromotion) {
    prefs().setInt(game::keys::unlockedRestaurant, 4);
    prefs().setInt(game::keys::currentRestaurant, 4);
    prefs().setInt(game::keys::currentRestaurantLevel, 30);
    openMap();
    ASSERT_TRUE(run.tap("Canvas/ScrollView/Content/World4NextWorld"));
    run.frames(1);
    EXPECT_EQ(world.find("Canvas/NextWorld"), nullptr);
    EXPECT_TRUE(active(std::string("Canvas/") + game::CrossPromoBtn::kPopup));
    EXPECT_EQ(component<engine::Label>(std::string("Canvas/") + game::CrossPromoBtn::kPopup +
                                       "/Panel/Text")
                  .text,
              platform::CrossPromotion::kOwnCards[0]);
}

}  // namespace
