#include <gtest/gtest.h>

#include "MapFixture.h"
#include "engine/ui/Label.h"
#include "game/progress/StoreKeys.h"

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

}  // namespace
