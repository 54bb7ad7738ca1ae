#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "MapPopupsFixture.h"
#include "engine/audio/AudioOutput.h"
#include "game/meta/PrePlayPopup.h"
#include "game/templates/PrePlayTemplate.h"
#include "game/templates/UnlockRestaurantTemplates.h"
#include "game/ui/PopupPresenter.h"

namespace {

using game::GlobalFunctions;
namespace keys = game::keys;
namespace names = game::names;

const std::string kUnlock = std::string("Canvas/") + game::kUnlockRestaurantName;
const std::string kComplete = std::string("Canvas/") + game::kUnlockCompleteName;
const std::string kNextWorld = std::string("Canvas/") + game::kNextWorldName;
const std::string kPrePlay = std::string("Canvas/") + game::kPrePlayName;

class UnlockRestaurantTest : public meta_test::MapPopupsTest {
protected:
    // The pre-play popup of a locked restaurant with the unlock popup over it.
    void offer(int restaurant) {
        select(restaurant, 1);
        open(names::prePlayPopup);
        open(names::unlockRestaurantPopup);
    }
    std::size_t voicesPlaying() {
        return dynamic_cast<engine::SilentAudioOutput&>(world.audio()).voiceCount();
    }
    void buy() {
        ASSERT_TRUE(run.tap(kUnlock + "/" + game::kUnlockRestaurantBuy));
        run.frames(1);
        run.seconds(game::PopupPresenter::kCloseSeconds);  // a bought unlock closes
    }
};

struct Purchase {
    const char* name;
    int restaurant;
    int unlockedBefore;
    int coins;
    int gems;
    std::string_view shop;  // opened instead of buying, or empty
    int coinsAfter;
    int gemsAfter;
    int unlockedAfter;
};
void PrintTo(const Purchase& p, std::ostream* os) {
    *os << p.name;
}

class UnlockPurchase : public UnlockRestaurantTest, public testing::WithParamInterface<Purchase> {};

TEST_P(UnlockPurchase, PaysThePriceOrOpensTheShopShortOfIt) {
    const Purchase& p = GetParam();
    prefs().setInt(keys::unlockedRestaurant, p.unlockedBefore);
    setWallet(p.coins, p.gems);
    offer(p.restaurant);
    constexpr std::array<std::array<const char*, 2>, 3> kPrices{
        {{"5000", "400"}, {"10000", "750"}, {"25000", "1200"}}};
    const auto& price = kPrices.at(static_cast<std::size_t>(p.restaurant - 2));
    EXPECT_EQ(text(kUnlock + "/Panel/coinsCostWell/coinsCost"), price[0]);
    EXPECT_EQ(text(kUnlock + "/Panel/gemsCostWell/gemsCost"), price[1]);
    const std::size_t voicesBefore = voicesPlaying();
    buy();

    EXPECT_EQ(GlobalFunctions::GetCoins(world), p.coinsAfter);
    EXPECT_EQ(GlobalFunctions::GetGems(world), p.gemsAfter);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(world), p.unlockedAfter);
    const bool bought = p.shop.empty();
    EXPECT_EQ(isOpen(game::kUnlockRestaurantName), !bought);
    EXPECT_EQ(prefs().hasKey(keys::unlockRestaurantFromPurchase), bought);
    EXPECT_EQ(shown(kPrePlay + "/" + game::kPrePlayPlay), bought);
    EXPECT_EQ(shown(kPrePlay + "/" + game::kPrePlayKitchen), bought);
    EXPECT_EQ(voicesPlaying(), voicesBefore + (bought ? 1u : 0u)) << "the gem sound, on a purchase";
    EXPECT_EQ(isOpen("GemsIAP"), p.shop == "GemsIAP");
    EXPECT_EQ(isOpen("CoinsIAP"), p.shop == "CoinsIAP");
}

INSTANTIATE_TEST_SUITE_P(
    Prices, UnlockPurchase,
    testing::Values(Purchase{"ExactlyEnoughForTheSecond", 2, 1, 5000, 400, "", 0, 0, 2},
                    Purchase{"ShortOfGemsOnlyTheGemShop", 3, 1, 12000, 700, "GemsIAP", 12000, 700,
                             1},
                    Purchase{"ShortOfCoins", 3, 2, 9000, 800, "CoinsIAP", 9000, 800, 2},
                    Purchase{"ShortOfBothOnlyTheGemShop", 4, 2, 100, 100, "GemsIAP", 100, 100, 2},
                    Purchase{"TheFourthOverTheSecond", 4, 2, 30000, 1500, "", 5000, 300, 4},
                    Purchase{"ALowerOneTakesThePriceOnly", 2, 3, 6000, 500, "", 1000, 100, 3}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UnlockRestaurantTest, AfterABoughtUnlockTheWinAnnouncementOnlyAcknowledges) {
    prefs().setInt(keys::unlockedRestaurant, 1);
    setWallet(5000, 400);
    offer(2);
    buy();
    ASSERT_EQ(GlobalFunctions::getUnlockedRestaurant(world), 2);
    world.destroy(game::PrePlayPopup::instance->gameObject());
    // Restaurant 1's last level won: the win raises nothing more and flags the announcement.
    GlobalFunctions::UnlockRestaurant(world, 2);
    prefs().setInt(keys::newRestaurantUnlockedPopup, 1);
    select(1, 30);

    open(names::unlockRestaurantCompletePopup);
    EXPECT_TRUE(shown(kComplete + "/" + game::kUnlockCompleteAwesome));
    EXPECT_FALSE(shown(kComplete + "/" + game::kUnlockCompleteOpen));
    EXPECT_EQ(text(kComplete + "/Panel/RestaurantName"), "BAKERY RESTAURANT");
    EXPECT_EQ(game::LevelsSet::getCurrentRestaurant(world), 2);
    EXPECT_FALSE(prefs().hasKey(keys::unlockRestaurantFromPurchase));
    EXPECT_FALSE(prefs().hasKey(keys::newRestaurantUnlockedPopup))
        << "the map's next arrival announces nothing";

    ASSERT_TRUE(run.tap(kComplete + "/" + game::kUnlockCompleteAwesome));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_FALSE(isOpen(game::kUnlockCompleteName));
    EXPECT_FALSE(isOpen(game::kPrePlayName));
}

TEST_F(UnlockRestaurantTest, AWonUnlockOffersToOpenTheNewRestaurant) {
    prefs().setInt(keys::unlockedRestaurant, 3);
    prefs().setInt(keys::newRestaurantUnlockedPopup, 1);
    select(2, 30);
    open(names::unlockRestaurantCompletePopup);
    EXPECT_TRUE(shown(kComplete + "/" + game::kUnlockCompleteOpen));
    EXPECT_FALSE(shown(kComplete + "/" + game::kUnlockCompleteAwesome));

    ASSERT_TRUE(run.tap(kComplete + "/" + game::kUnlockCompleteOpen));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_FALSE(isOpen(game::kUnlockCompleteName));
    ASSERT_TRUE(shown(kPrePlay));
    EXPECT_EQ(text(kPrePlay + "/" + game::PrePlayPopup::kTitle), "CHINESE RESTAURANT");
    EXPECT_TRUE(shown(kPrePlay + "/" + game::kPrePlayPlay));
    EXPECT_EQ(game::LevelsSet::getCurrentLevelRestaurant(world), 1);
}

TEST_F(UnlockRestaurantTest, NextWorldNamesTheNextRestaurantAndOffersItsUnlock) {
    prefs().setInt(keys::unlockedRestaurant, 2);
    select(2, 30);
    open(names::nextWorldPopup);
    EXPECT_EQ(text(kNextWorld + "/Panel/RestaurantName"), "CHINESE RESTAURANT");
    EXPECT_EQ(text(kNextWorld + "/Panel/Message"),
              "Win level 30 of BAKERY RESTAURANT or unlock it now");

    ASSERT_TRUE(run.tap(kNextWorld + "/" + game::kNextWorldUnlock));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_FALSE(isOpen(game::kNextWorldName));
    EXPECT_EQ(game::LevelsSet::getCurrentRestaurant(world), 3);
    EXPECT_EQ(game::LevelsSet::getCurrentLevelRestaurant(world), 1);
    EXPECT_EQ(text(kPrePlay + "/" + game::PrePlayPopup::kTitle), "CHINESE RESTAURANT");
    EXPECT_FALSE(shown(kPrePlay + "/" + game::kPrePlayPlay)) << "still locked";
    EXPECT_TRUE(shown(kUnlock));
    EXPECT_EQ(text(kUnlock + "/Panel/coinsCostWell/coinsCost"), "10000");
}

TEST_F(UnlockRestaurantTest, NextWorldWithEveryRestaurantOpenSaysSo) {
    prefs().setInt(keys::unlockedRestaurant, 4);
    open(names::nextWorldPopup);
    EXPECT_EQ(text(kNextWorld + "/Panel/RestaurantName"), "ALL OPEN!");
    EXPECT_FALSE(shown(kNextWorld + "/" + game::kNextWorldUnlock));
    ASSERT_TRUE(run.tap(kNextWorld + "/" + game::kNextWorldClose));
    run.frames(1);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_FALSE(isOpen(game::kNextWorldName));
}

}  // namespace
