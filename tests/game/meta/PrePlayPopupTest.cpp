#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "MapPopupsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/GameSetting.h"
#include "game/meta/PrePlayPopup.h"
#include "game/templates/PrePlayTemplate.h"
#include "game/ui/PopupPresenter.h"
#include "platform/SceneLoader.h"

namespace {

using game::PrePlayPopup;
namespace keys = game::keys;

constexpr const char* kPopup = "Canvas/PrePlay";

// The most a ring or slider may pass its value by: the last step of one frame.
constexpr float kOneFrame = 0.7f / 30.0f;

TEST(PrePlayPercentText, IsTheShareInWholePercentCutNotRounded) {
    EXPECT_EQ(PrePlayPopup::percentText(5, 12), "41%");
    EXPECT_EQ(PrePlayPopup::percentText(1, 3), "33%");
    EXPECT_EQ(PrePlayPopup::percentText(12, 12), "100%");
    EXPECT_EQ(PrePlayPopup::percentText(0, 12), "0%");
    EXPECT_EQ(PrePlayPopup::percentText(-2, 12), "0%");
}

class PrePlayPopupTest : public meta_test::MapPopupsTest {
protected:
    PrePlayPopup& openPrePlay() {
        return testing_support::mustGet<PrePlayPopup>(open("Game/PrePlay"));
    }
    float ring(std::string_view name) {
        return component<engine::Image>(std::string(kPopup) + "/BG/" + std::string(name) + "/Ring")
            .fillAmount();
    }
    float slider(std::string_view name) {
        return component<engine::Slider>(std::string(kPopup) + "/BG/" + std::string(name) +
                                         "/Track")
            .value();
    }
    std::string row(std::string_view name, std::string_view child) {
        return std::string(kPopup) + "/BG/" + std::string(name) + "/" + std::string(child);
    }
};

TEST_F(PrePlayPopupTest, RingsShowTheirShareAndRunUpToIt) {
    select(1, 3);
    prefs().setInt(keys::maxKitchenUpgrades(1), 5);
    prefs().setInt(keys::restaurant(1, keys::levelsCompleted), 15);
    prefs().setInt(keys::maxKitchenUpgrades(2), 12);  // another restaurant's, not shown
    PrePlayPopup& popup = openPrePlay();

    EXPECT_TRUE(PrePlayPopup::instance.refersTo(&popup));
    EXPECT_EQ(text(std::string(kPopup) + "/" + PrePlayPopup::kTitle), "CRISPY RESTAURANT");
    EXPECT_EQ(text(std::string(kPopup) + "/BG/KitchenRing/Percentage"), "41%");
    EXPECT_EQ(text(std::string(kPopup) + "/BG/LevelsRing/Percentage"), "50%");
    EXPECT_EQ(text(std::string(kPopup) + "/BG/InteriorRing/Percentage"), "0%");
    EXPECT_NEAR(popup.kitchenUpgradePercentage, 5.0f / 12.0f, 1e-6f);

    run.seconds(0.4);
    EXPECT_GT(ring("KitchenRing"), 0.1f) << "the rings run up, they do not jump";
    EXPECT_LT(ring("KitchenRing"), 5.0f / 12.0f);

    run.seconds(2.0);
    EXPECT_GE(ring("KitchenRing"), 5.0f / 12.0f);
    EXPECT_LT(ring("KitchenRing"), 5.0f / 12.0f + kOneFrame);
    EXPECT_GE(ring("LevelsRing"), 0.5f);
    EXPECT_LT(ring("LevelsRing"), 0.5f + kOneFrame);
    EXPECT_EQ(ring("InteriorRing"), 0.0f) << "nothing bought: the ring stays empty";

    ASSERT_TRUE(run.tap(std::string(kPopup) + "/" + game::kPrePlayClose));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_FALSE(isOpen("PrePlay"));
    EXPECT_FALSE(PrePlayPopup::instance);
}

TEST_F(PrePlayPopupTest, BonusSlidersRunToTheItemLevelInThirds) {
    select(2, 1);
    prefs().setInt(keys::unlockedRestaurant, 2);
    prefs().setInt(keys::interior(keys::tables, 2), 3);
    prefs().setInt(keys::interior(keys::aquarium, 2), 1);
    prefs().setInt(keys::interior(keys::plants, 2), 2);
    prefs().setInt(keys::interior(keys::tv, 1), 3);  // restaurant 1's TV
    openPrePlay();
    run.seconds(2.0);

    EXPECT_EQ(slider("BoostCookingTimeSlider"), 1.0f);
    EXPECT_GE(slider("BoostDishPriceSlider"), 1.0f / 3.0f);
    EXPECT_LT(slider("BoostDishPriceSlider"), 1.0f / 3.0f + kOneFrame);
    EXPECT_GE(slider("ClientsWaitingTimeSlider"), 2.0f / 3.0f);
    EXPECT_LT(slider("ClientsWaitingTimeSlider"), 2.0f / 3.0f + kOneFrame);
    EXPECT_EQ(slider("TipsIncreaseSlider"), 0.0f);
}

TEST_F(PrePlayPopupTest, LevelStatisticsAndTotalsOfTheRestaurant) {
    select(2, 7);
    prefs().setInt(keys::unlockedRestaurant, 2);
    prefs().setInt(keys::restaurant(2, keys::levelsCompleted), 6);
    prefs().setInt(keys::stars(2, 3), 3);
    prefs().setInt(keys::stars(2, 2), 2);
    prefs().setInt(keys::stars(2, 1), 1);
    prefs().setInt(keys::restaurant(2, keys::totalCoins), 4321);
    prefs().setInt(keys::restaurant(2, keys::totalGems), 25);
    prefs().setInt(keys::restaurant(2, keys::totalCustomers), 48);
    prefs().setInt(keys::restaurant(2, keys::totalDishes), 95);
    openPrePlay();

    struct Row {
        const char* name;
        const char* number;
        float fill;
    };
    for (const Row& r :
         {Row{"nbrCompletedLevels", "6", 0.2f}, Row{"nbr3StarsLevels", "3", 0.1f},
          Row{"nbr2StarsLevels", "2", 2.0f / 30.0f}, Row{"nbr1StarsLevels", "1", 1.0f / 30.0f}}) {
        EXPECT_EQ(text(row(r.name, PrePlayPopup::kLevelNumber)), r.number) << r.name;
        EXPECT_NEAR(component<engine::Image>(row(r.name, PrePlayPopup::kFill)).fillAmount(), r.fill,
                    1e-6f)
            << r.name;
    }
    EXPECT_EQ(text(row("totalCoins", "Value")), "4321");
    EXPECT_EQ(text(row("totalGems", "Value")), "25");
    EXPECT_EQ(text(row("totalCustomerServed", "Value")), "48");
    EXPECT_EQ(text(row("totalDishServed", "Value")), "95");
}

struct HandCase {
    const char* name;
    int level;
    bool kitchenOpenedOnce;
    bool interiorOpenedOnce;
    bool hand;
    bool handInterior;
};
void PrintTo(const HandCase& c, std::ostream* os) {
    *os << c.name;
}

class PrePlayHands : public PrePlayPopupTest, public testing::WithParamInterface<HandCase> {};

TEST_P(PrePlayHands, PointAtUpgradesNotYetOpened) {
    const HandCase& c = GetParam();
    select(1, c.level);
    if (c.kitchenOpenedOnce) prefs().setInt(keys::handActivatedPreplay, 1);
    if (c.interiorOpenedOnce) prefs().setInt(keys::handInteriorActivatedPreplay, 1);
    openPrePlay();
    EXPECT_EQ(shown(std::string(kPopup) + "/" + game::kPrePlayKitchen + "/Hand"), c.hand);
    EXPECT_EQ(shown(std::string(kPopup) + "/" + game::kPrePlayInterior + "/HandInterior"),
              c.handInterior);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PrePlayHands,
    testing::Values(HandCase{"Level3", 3, false, false, true, false},
                    HandCase{"Level4", 4, false, false, true, true},
                    HandCase{"Level4InteriorOpened", 4, false, true, true, false},
                    HandCase{"Level12KitchenOpened", 12, true, false, false, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PrePlayPopupTest, ALockedRestaurantShowsItsStatisticsWithoutAWayIn) {
    select(3, 1);
    prefs().setInt(keys::restaurant(3, keys::levelsCompleted), 3);
    openPrePlay();

    EXPECT_EQ(text(std::string(kPopup) + "/" + PrePlayPopup::kTitle), "CHINESE RESTAURANT");
    EXPECT_EQ(text(std::string(kPopup) + "/BG/LevelsRing/Percentage"), "10%");
    EXPECT_EQ(text(row("nbrCompletedLevels", PrePlayPopup::kLevelNumber)), "3");
    for (const char* button : {game::kPrePlayPlay, game::kPrePlayKitchen, game::kPrePlayInterior,
                               "BG/upgradeKitchenBtnShine", "BG/upgradeInteriorBtnShine"}) {
        EXPECT_FALSE(shown(std::string(kPopup) + "/" + button)) << button;
    }
    EXPECT_FALSE(shown(std::string(kPopup) + "/" + game::kPrePlayKitchen + "/Hand"))
        << "no hand points at a hidden button";
    EXPECT_TRUE(shown(std::string(kPopup) + "/" + game::kPrePlayClose));

    prefs().setInt(keys::unlockedRestaurant, 3);
    PrePlayPopup::instance->showButtons();
    EXPECT_TRUE(shown(std::string(kPopup) + "/" + game::kPrePlayPlay));
    EXPECT_TRUE(shown(std::string(kPopup) + "/BG/upgradeInteriorBtnShine"));
}

TEST_F(PrePlayPopupTest, PlayLoadsTheStoredLevelBehindTheLoadingScreen) {
    prefs().setInt(keys::unlockedRestaurant, 3);
    select(3, 2);
    openPrePlay();
    ASSERT_TRUE(run.tap(std::string(kPopup) + "/" + game::kPrePlayPlay));
    ASSERT_TRUE(platform::SceneLoader::instance);
    EXPECT_EQ(platform::SceneLoader::instance->targetScene(), "Restaurant3");
    throughLoadScreen();
    EXPECT_EQ(world.scenes().activeSceneName(), "Restaurant3");
    EXPECT_EQ(game::GameSetting::currentLevel, 2);
}

TEST_F(PrePlayPopupTest, KitchenOpensItsUpgradesInPlaceAndInteriorLoadsItsScene) {
    select(1, 5);
    openPrePlay();
    ASSERT_TRUE(run.tap(std::string(kPopup) + "/" + game::kPrePlayKitchen));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_TRUE(shown("Canvas/KitchenUpgrades"));
    EXPECT_FALSE(isOpen("PrePlay"));
    EXPECT_FALSE(platform::SceneLoader::instance) << "the kitchen upgrades open on the map";

    openPrePlay();
    ASSERT_TRUE(run.tap(std::string(kPopup) + "/" + game::kPrePlayInterior));
    ASSERT_TRUE(platform::SceneLoader::instance);
    EXPECT_EQ(platform::SceneLoader::instance->targetScene(), game::names::interiorScene);
    throughLoadScreen();
    EXPECT_EQ(world.scenes().activeSceneName(), game::names::interiorScene);
}

}  // namespace
