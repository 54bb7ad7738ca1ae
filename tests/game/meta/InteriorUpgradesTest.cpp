/*
 * Checks the interior upgrades end to end: the popup's cards, prices and progress bars, buying a
 * level, the room scene, and the decor shown inside a level. Tests write item levels and the
 * wallet to the store, open a scene for one restaurant and then compare what is shown with the
 * store and the upgrade table. The popup is reached in two ways, from an item's button in the room
 * or over a bare map, and both take the restaurant from the preferences. That value therefore has
 * to be set before a scene is opened or a record is read.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/SceneNames.h"
#include "game/map/TopMenuMap.h"
#include "game/meta/InteriorUpgradeDB.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/meta/InteriorUpgradesPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/PopupPresenter.h"
#include "support/LevelSceneTest.h"

namespace {

using game::InteriorUpgrades;
using game::InteriorUpgradesPopup;
using testing_support::mustFind;
using testing_support::mustGet;

constexpr const char* kPopup = "Canvas/InteriorUpgradePopup";
constexpr const char* kRoom = "Canvas/RestaurantBG";
// The tests that keep a list of levels pair it with this array by index, so the two orders must
// match.
constexpr std::array<std::string_view, 4> kItems{"Aquarium", "TV", "Tables", "Plants"};

// The shipped game with its own store; the interior scene or a bare map opened on the
// restaurant the test names.
class InteriorUpgradesTest : public testing_support::LevelSceneTest {
protected:
    // The base setup comes first, and the map scene is then registered as a bare canvas, which
    // carries the canvas name both as its name and as its tag.
    void SetUp() override {
        LevelSceneTest::SetUp();
        // The map is another screen's; the popup only needs its canvas.
        world.scenes().registerScene(game::names::mapScene, [](engine::World& w) {
            engine::GameObject& canvas = w.createObject(game::names::canvas);
            canvas.setTag(game::names::canvas);
        });
    }

    engine::PreferenceStore& prefs() { return *world.preferences(); }

    void setRestaurant(int restaurant) {
        prefs().setInt(game::keys::currentRestaurant, restaurant);
    }
    void setLevel(std::string_view item, int restaurant, int level) {
        prefs().setInt(game::keys::interior(item, restaurant), level);
    }
    void setWallet(int coins, int gems) {
        prefs().setInt(game::keys::globalCoins, coins);
        prefs().setInt(game::keys::globalGems, gems);
    }

    // The restaurant is stored before loading so that the room comes up for the right one.
    void openRoom(int restaurant) {
        setRestaurant(restaurant);
        load(game::names::interiorScene);
    }
    // The popup over the room, opened by an item's button, after its first frame.
    void openPopupFromRoom(int restaurant, std::string_view item) {
        // The room must already be open on the same restaurant: the argument here just builds the
        // button's path and stores nothing. A failed ASSERT ends this helper, not the test that
        // called it.
        ASSERT_TRUE(run.tap(std::string(kRoom) + "/" +
                            InteriorUpgrades::itemPath(restaurant, item) + "/UpgradeButton"));
        run.frames(2);
        ASSERT_TRUE(shown(kPopup));
    }
    // The popup over a bare map, as the map opens it after a won level.
    void openPopupOverMap(int restaurant) {
        setRestaurant(restaurant);
        load(game::names::mapScene);
        game::GlobalFunctions::openPopup(world, game::names::interiorUpgradePopup);
        run.frames(2);
        // Waits out the opening animation, so that a tap lands where the button was found.
        run.seconds(game::PopupPresenter::kOpenSeconds);  // its buttons stand still
    }

    static std::string card(int restaurant, std::string_view item, int level) {
        return std::string(kPopup) + "/Panel/UpgradeArea/" +
               InteriorUpgrades::levelPath(restaurant, item, level);
    }
    std::string text(const std::string& path) { return mustGet<engine::Label>(world, path).text; }
    float fill(const engine::Handle<engine::Image>& bar) { return bar.get()->fillAmount(); }
    // The completion ring, then the dish price, cooking time, tips and waiting time bars.
    std::array<float, 5> fills() {
        // The order is fixed, and the tests compare the whole array: ring, dish price, cooking
        // time, tips, waiting time.
        InteriorUpgradesPopup& p = popup();
        return {fill(p.UpgradesLoaderTimer), fill(p.BoostDishPriceSlider),
                fill(p.BoostCookingTimeSlider), fill(p.TipsIncreaseSlider),
                fill(p.ClientsWaitingTimeSlider)};
    }
    // Dereferences the shared instance, so the popup must be open when this is called.
    InteriorUpgradesPopup& popup() { return *InteriorUpgradesPopup::instance.get(); }
    // Takes no restaurant: the table uses the current one from the store, so a test must have
    // opened its restaurant first.
    game::InteriorUpgradeInfo record(std::string_view item, int level) {
        return game::InteriorUpgradeDB::instance()->getInteriorUpgrade(item, level);
    }

    // Which of an item's four cards are shown, one flag per level.
    std::array<bool, 4> cardsShown(int restaurant, std::string_view item) {
        std::array<bool, 4> result{};
        for (int level = 0; level < 4; ++level)
            result[level] = shown(card(restaurant, item, level));
        return result;
    }
};

TEST_F(InteriorUpgradesTest, AFreshRestaurantOffersEveryItemsFirstLevelWithEmptyBars) {
    // Set as though an upgrade were waiting; the popup must remove the key, which the last check
    // confirms.
    prefs().setInt(game::keys::showInteriorUpgrade, 1);
    openPopupOverMap(3);
    for (std::string_view item : kItems) {
        SCOPED_TRACE(item);
        EXPECT_EQ(cardsShown(3, item), (std::array<bool, 4>{true, false, false, false}));
        const game::InteriorUpgradeInfo first = record(item, 1);
        // A card is named after the level the item has now, but shows the cost and experience of
        // the next one, hence record(item, 1) beside card level 0.
        const std::string level0 = card(3, item, 0);
        EXPECT_EQ(text(level0 + "/UpgradeButton/GemsText/Amount"), std::to_string(first.gems));
        EXPECT_EQ(text(level0 + "/UpgradeButton/CoinsText/Amount"), std::to_string(first.coins));
        EXPECT_EQ(text(level0 + "/XpText"), "+" + std::to_string(first.xp));
        EXPECT_FALSE(shown(card(1, item, 0))) << "another restaurant's card";
    }
    // Gives the bars time to finish moving, so that the zeros are their resting values and not the
    // start of an animation.
    run.seconds(2);
    EXPECT_EQ(popup().UpgradesLoaderPercentage.get()->text, "0%");
    EXPECT_EQ(fills(), (std::array<float, 5>{}));
    EXPECT_EQ(prefs().getInt(game::keys::handInteriorActivatedPreplay), 1);
    EXPECT_FALSE(prefs().hasKey(game::keys::showInteriorUpgrade));
}

TEST_F(InteriorUpgradesTest, BuyingTheTablesFirstLevelPaysRaisesTheLevelAndOffersTheNext) {
    setWallet(5000, 100);
    openRoom(2);
    openPopupFromRoom(2, "Tables");
    // Read before the tap, as the expected cost of going from level 0 to level 1.
    const game::InteriorUpgradeInfo bought = record("Tables", 1);
    const int xpBefore = game::GlobalFunctions::GetGameXP(world);

    ASSERT_TRUE(run.tap(card(2, "Tables", 0) + "/UpgradeButton"));
    run.frames(2);

    EXPECT_EQ(game::GlobalFunctions::GetCoins(world), 5000 - bought.coins);
    EXPECT_EQ(game::GlobalFunctions::GetGems(world), 100 - bought.gems);
    EXPECT_EQ(game::GlobalFunctions::GetGameXP(world), xpBefore + bought.xp);
    // The keys are spelled out instead of built by the key helpers, so a change in the stored
    // format fails here.
    EXPECT_EQ(prefs().getInt("Tables_2"), 1);
    EXPECT_EQ(prefs().getInt("RESTAURANT_2_MAX_INTERIOR_UPGRADES"), 1);
    EXPECT_EQ(game::TopMenuMap::instance.get()->txtCoins.get()->text,
              std::to_string(5000 - bought.coins));

    // Buying swaps the cards: the one for level 0 disappears and the one for level 1, priced for
    // level 2, takes its place.
    EXPECT_EQ(cardsShown(2, "Tables"), (std::array<bool, 4>{false, true, false, false}));
    const game::InteriorUpgradeInfo next = record("Tables", 2);
    EXPECT_EQ(text(card(2, "Tables", 1) + "/UpgradeButton/CoinsText/Amount"),
              std::to_string(next.coins));
    EXPECT_EQ(text(card(2, "Tables", 1) + "/UpgradeButton/GemsText/Amount"),
              std::to_string(next.gems));
    // Four items with three levels each make 12 upgrades; one of them is 8.33 percent, shown as 8.
    EXPECT_EQ(popup().UpgradesLoaderPercentage.get()->text, "8%");

    run.seconds(2);
    // The ring stands at 1 of 12 upgrades. The tables move the cooking time bar alone, by 1 of
    // their 3 levels.
    EXPECT_EQ(fills(), (std::array<float, 5>{1.0f / 12.0f, 0, 1.0f / 3.0f, 0, 0}));

    // The room behind shows the new level at once.
    const std::string tables = std::string(kRoom) + "/" + InteriorUpgrades::itemPath(2, "Tables");
    EXPECT_TRUE(shown(tables + "/level1"));
    EXPECT_FALSE(shown(tables + "/level0"));
    EXPECT_TRUE(shown(tables + "/LevelBullets/Bullet1/full"));
    EXPECT_FALSE(shown(tables + "/LevelBullets/Bullet2/full"));
}

TEST_F(InteriorUpgradesTest, AFullyUpgradedRestaurantReadsAHundredPercentAndShowsNoPrices) {
    for (std::string_view item : kItems) setLevel(item, 4, 3);
    // The restaurant's total is stored apart from the item levels, so it is set to match them: 4
    // items x 3 levels = 12.
    prefs().setInt(game::keys::maxInteriorUpgrades(4), 12);
    openPopupOverMap(4);
    EXPECT_EQ(popup().UpgradesLoaderPercentage.get()->text, "100%");
    for (std::string_view item : kItems) {
        SCOPED_TRACE(item);
        EXPECT_EQ(cardsShown(4, item), (std::array<bool, 4>{false, false, false, true}));
        const std::string last = card(4, item, 3);
        EXPECT_EQ(text(last + "/XpText"), "+" + std::to_string(record(item, 3).xp));
        // At the top level the button object does not exist at all, so find() is used and not a
        // check for a hidden one.
        EXPECT_EQ(world.find(last + "/UpgradeButton"), nullptr);
    }
    run.seconds(3);
    EXPECT_EQ(fills(), (std::array<float, 5>{1, 1, 1, 1, 1}));
}

TEST_F(InteriorUpgradesTest, TooFewGemsOpensOnlyTheGemShopAndTakesNothing) {
    // Coins are short as well, so seeing the gem shop alone shows that gems are looked at first.
    setWallet(0, 0);
    openPopupOverMap(1);
    ASSERT_TRUE(run.tap(card(1, "Plants", 0) + "/UpgradeButton"));
    run.frames(1);
    EXPECT_TRUE(shown("Canvas/GemsIAP"));
    EXPECT_FALSE(shown("Canvas/CoinsIAP"));
    EXPECT_EQ(prefs().getInt("Plants_1"), 0);
    EXPECT_EQ(prefs().getInt("RESTAURANT_1_MAX_INTERIOR_UPGRADES"), 0);
    EXPECT_TRUE(shown(card(1, "Plants", 0)));
}

TEST_F(InteriorUpgradesTest, TheRoomShowsEachItemAtItsStoredLevelWithItsBullets) {
    // The four levels all differ, so an item that took another's level would be noticed.
    constexpr std::array<int, 4> kLevels{2, 0, 3, 1};  // in the order of kItems
    for (std::size_t i = 0; i < kItems.size(); ++i) setLevel(kItems[i], 3, kLevels[i]);
    openRoom(3);
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        SCOPED_TRACE(kItems[i]);
        const std::string item =
            std::string(kRoom) + "/" + InteriorUpgrades::itemPath(3, kItems[i]);
        for (int level = 0; level < 4; ++level) {
            // Exactly one of the four pictures may be on, the one for the stored level.
            EXPECT_EQ(shown(item + "/level" + std::to_string(level)), level == kLevels[i]) << level;
        }
        for (int bullet = 1; bullet <= 3; ++bullet) {
            // Bullets fill from the first up to the level: at level 2, bullets 1 and 2 are full
            // and bullet 3 is not.
            EXPECT_EQ(shown(item + "/LevelBullets/Bullet" + std::to_string(bullet) + "/full"),
                      bullet <= kLevels[i])
                << bullet;
        }
    }
    for (int other : {1, 2, 4}) {
        EXPECT_FALSE(shown(std::string(kRoom) + "/" + InteriorUpgrades::restaurantPath(other)));
    }
}

TEST_F(InteriorUpgradesTest, TheClosingButtonsLeaveThePopupOneOfThemForThePrePlayPopup) {
    // An empty template is enough, since the test asks just whether the popup appears.
    world.resources().registerTemplate(game::names::prePlayPopup, [](engine::GameObject&) {});
    openPopupOverMap(1);
    ASSERT_TRUE(run.tap(std::string(kPopup) + "/Panel/Close"));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find(kPopup), nullptr);
    // Checked after the plain close, so that the popup found at the end can only come from the
    // Continue button.
    EXPECT_EQ(world.find("Canvas/PrePlay"), nullptr);

    game::GlobalFunctions::openPopup(world, game::names::interiorUpgradePopup);
    run.frames(2);
    run.seconds(game::PopupPresenter::kOpenSeconds);
    ASSERT_TRUE(run.tap(std::string(kPopup) + "/Panel/Continue"));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find(kPopup), nullptr);
    EXPECT_TRUE(shown("Canvas/PrePlay"));
}

TEST_F(InteriorUpgradesTest, TheBackButtonGoesToTheMapBehindTheLoadingScreen) {
    openRoom(1);
    ASSERT_TRUE(run.tap("Canvas/BackButton"));
    // The map is not active right after the tap; the loading screen has to run through first.
    throughLoadScreen();
    EXPECT_EQ(world.scenes().activeSceneName(), game::names::mapScene);
}

TEST_F(InteriorUpgradesTest, ALevelShowsTheStoredDecorOfItsRestaurant) {
    constexpr std::array<int, 4> kLevels{3, 1, 0, 2};  // in the order of kItems
    for (std::size_t i = 0; i < kItems.size(); ++i) setLevel(kItems[i], 2, kLevels[i]);
    // The levels are stored before the level opens. Its decor sits under a different root from the
    // room scene but uses the same item and level paths below it.
    openLevel(2, 5);
    const std::string room = "Canvas/RestaurantBGinGame/";
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        SCOPED_TRACE(kItems[i]);
        for (int level = 0; level < 4; ++level) {
            EXPECT_EQ(shown(room + InteriorUpgrades::levelPath(2, kItems[i], level)),
                      level == kLevels[i])
                << level;
        }
    }
    EXPECT_FALSE(shown(room + InteriorUpgrades::restaurantPath(1)));
}

}  // namespace
