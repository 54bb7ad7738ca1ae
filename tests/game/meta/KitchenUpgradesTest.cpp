/*
 * Drives the kitchen upgrade screen through taps and checks it against the price table, the
 * preference store and the scene tree. The fixture builds a tagged canvas; open() stores the
 * restaurant, opens the popup and waits until it stands still, and the tests then tap an
 * appliance's picture, buy from its panel and read wallet, level key and cards back. Two
 * parameterized suites repeat a check for each restaurant and for several wallets. The last tests
 * follow what the screen leaves behind: the pre-play popup after closing, and the upgraded
 * appliance in a level opened later. The store must be filled before open(), and a frame is run
 * after a tap before its effects are read.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "game/core/SceneNames.h"
#include "game/meta/KitchenUpgrades.h"
#include "game/meta/KitchenUpgradesLevels.h"
#include "game/meta/PrePlayPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/PopupPresenter.h"
#include "support/LevelSceneTest.h"

namespace {

using engine::GameObject;
using game::GlobalFunctions;
using game::KitchenUpgrades;
using testing_support::mustFind;
using testing_support::mustGet;

// Root of the paths below; the popup is found under the canvas by this path once open, and the
// path finds nothing after it has closed.
constexpr const char* kScreen = "Canvas/KitchenUpgrades";

// The run as the game starts it (the shipped price table held for the run), on a map-like
// screen: a canvas to open popups under, and a stand-in for the pre-play popup, which is
// another screen's.
class KitchenUpgradesTest : public testing_support::LevelSceneTest {
protected:
    // The base SetUp comes first, since the canvas is created in the world it prepares.
    void SetUp() override {
        LevelSceneTest::SetUp();
        GameObject& canvas = world.createObject(game::names::canvas);
        canvas.setTag(game::names::canvas);
    }

    // Dereferences the world's store without a check, so a store must be set when this is called.
    engine::PreferenceStore& prefs() { return *world.preferences(); }
    void setWallet(int coins, int gems) {
        prefs().setInt(game::keys::globalCoins, coins);
        prefs().setInt(game::keys::globalGems, gems);
    }

    // Opened the way the map opens it, after its first frame.
    KitchenUpgrades& open(int restaurant = 1) {
        // Stored before the popup opens, because the screen takes its restaurant from this key and
        // not from an argument.
        prefs().setInt(game::keys::currentRestaurant, restaurant);
        GlobalFunctions::openPopup(world, game::names::kitchenUpgradesPopup);
        run.frames(1);
        run.seconds(game::PopupPresenter::kOpenSeconds);  // its buttons stand still
        return mustGet<KitchenUpgrades>(world, kScreen);
    }

    // The shipped price of upgrading the appliance of `record` in `restaurant` from `level`.
    static const game::KitchenDishUpgradeDB& price(int restaurant, int level, std::size_t record) {
        // Restaurant and level count from 1 while the tables count from 0; record is already an
        // index. So price(1, 2, 1) reads restaurant entry 0, level row 1, record 1: the price of
        // going from level 2 to level 3. An index outside the table throws through at() and fails
        // the test.
        return game::KitchenUpgradesLevels::instance()
            ->KitchenUpgradeDB.at(static_cast<std::size_t>(restaurant - 1))
            .levelDB.at(static_cast<std::size_t>(level - 1))
            .KitchenDishUpgradeDB.at(record);
    }

    // The panel holds the cards to buy from, level2 and level3; the picture of the same appliance
    // lives under Appliances and is what a test taps to bring the panel up.
    static std::string panelPath(int restaurant, std::string_view appliance) {
        return std::string(kScreen) + "/BG/UpgradeArea/Restaurant" + std::to_string(restaurant) +
               "/" + std::string(appliance);
    }
    static std::string picturePath(int restaurant, std::string_view appliance) {
        return std::string(kScreen) + "/BG/Appliances/Restaurant" + std::to_string(restaurant) +
               "/" + std::string(appliance);
    }
    std::string text(const std::string& card, std::string_view label) {
        return mustGet<engine::Label>(world, card + "/" + std::string(label)).text;
    }
    // Reads the object's own flag and ignores its parents, so a card can count as active inside a
    // panel that is itself hidden.
    bool active(const std::string& path) { return mustFind(world, path).activeSelf(); }
    // The level here is the one being bought, while price() takes the level being left: buy(1,
    // "Fry", 3) pays price(1, 2, 1).
    bool buy(int restaurant, std::string_view appliance, int level) {
        return run.tap(panelPath(restaurant, appliance) + "/level" + std::to_string(level) + "/" +
                       KitchenUpgrades::kButton);
    }
};

// Opening a fresh game's screen in each restaurant: every appliance at level 1, priced for
// level 2 from the restaurant's first row, the drink machine's panel open.
class KitchenUpgradesFreshGame : public KitchenUpgradesTest,
                                 public testing::WithParamInterface<int> {};

// Opening also has effects in the store: the request to show the upgrades, set to 1 here, is
// cleared to 0, and handActivatedPreplay becomes 1.
TEST_P(KitchenUpgradesFreshGame, ShowsTheRestaurantsOwnAppliancesAtLevel1) {
    const int restaurant = GetParam();
    prefs().setInt(game::keys::showKitchenUpgrade, 1);
    KitchenUpgrades& screen = open(restaurant);

    EXPECT_EQ(screen.CurrentRestaurant, restaurant);
    EXPECT_EQ(prefs().getInt(game::keys::showKitchenUpgrade), 0);
    EXPECT_EQ(prefs().getInt(game::keys::handActivatedPreplay), 1);
    // All four restaurant groups are checked, so a group left on beside the right one fails too.
    for (int group = 1; group <= 4; ++group) {
        const std::string name = "/Restaurant" + std::to_string(group);
        EXPECT_EQ(active(std::string(kScreen) + "/BG/Appliances" + name), group == restaurant);
        EXPECT_EQ(active(std::string(kScreen) + "/BG/UpgradeArea" + name), group == restaurant);
    }
    // The open panel belongs to the restaurant's first entry in kKitchenAppliances, so the order
    // of that table decides which panel this loop expects to be open.
    bool first = true;
    for (const game::KitchenAppliance& appliance : game::kKitchenAppliances) {
        if (appliance.restaurant != restaurant) continue;
        SCOPED_TRACE(appliance.key);
        const std::string picture = picturePath(restaurant, appliance.objectName());
        EXPECT_TRUE(active(picture + "/level1"));
        EXPECT_FALSE(active(picture + "/level2"));
        EXPECT_FALSE(active(picture + "/level3"));
        const std::string panel = panelPath(restaurant, appliance.objectName());
        // The level2 card carries the price of leaving level 1, hence level 1 here and level2 in
        // the paths below.
        const game::KitchenDishUpgradeDB& record = price(restaurant, 1, appliance.record);
        EXPECT_EQ(text(panel + "/level2", KitchenUpgrades::kCoinsText),
                  std::to_string(record.coins));
        EXPECT_EQ(text(panel + "/level2", KitchenUpgrades::kGemsText), std::to_string(record.gems));
        EXPECT_EQ(text(panel + "/level2", KitchenUpgrades::kXpVal),
                  "+" + std::to_string(record.xp));
        // A plate's card says what it pays, not what it holds.
        if (game::dishUpgradeOf(appliance.key)) {
            EXPECT_TRUE(text(panel + "/level3", "Units").starts_with("+4 coins a "))
                << text(panel + "/level3", "Units");
        }
        // Only the drink machine's panel is open, at its level-2 card.
        EXPECT_EQ(active(panel), first);
        if (first) {
            EXPECT_TRUE(active(panel + "/level2"));
            EXPECT_FALSE(active(panel + "/level3"));
        }
        first = false;
    }
}

// Range leaves out its end, so this runs restaurants 1 to 4. The generator turns the number into a
// readable test name such as Restaurant3.
INSTANTIATE_TEST_SUITE_P(KitchenUpgradesTest, KitchenUpgradesFreshGame, testing::Range(1, 5),
                         [](const testing::TestParamInfo<int>& param) {
                             return "Restaurant" + std::to_string(param.param);
                         });

// The card's labels are overwritten before buying, so the amounts charged can only match if the
// purchase reads them back from the card: 5000 - 321 leaves 4679 coins and 50 - 4 leaves 46 gems.
TEST_F(KitchenUpgradesTest, BuyingChargesWhatTheCardShowsAndShowsTheNextCard) {
    setWallet(5000, 50);
    open();
    ASSERT_TRUE(run.tap(picturePath(1, "Fry")));
    run.frames(1);
    const std::string fry = panelPath(1, "Fry");
    ASSERT_TRUE(active(fry + "/level2"));
    // What the card shows is what is charged, whatever the table says.
    mustGet<engine::Label>(world, fry + "/level2/" + KitchenUpgrades::kCoinsText).text = "321";
    mustGet<engine::Label>(world, fry + "/level2/" + KitchenUpgrades::kGemsText).text = "4";
    // The experience label keeps its leading plus sign, as the screen writes it; the purchase has
    // to read this as 17.
    mustGet<engine::Label>(world, fry + "/level2/" + KitchenUpgrades::kXpVal).text = "+17";
    // Taken before the purchase because the test sets no starting experience, so only the
    // difference can be checked.
    const int xpBefore = GlobalFunctions::GetGameXP(world);

    ASSERT_TRUE(buy(1, "Fry", 2));
    run.frames(1);

    EXPECT_EQ(GlobalFunctions::GetCoins(world), 5000 - 321);
    EXPECT_EQ(GlobalFunctions::GetGems(world), 50 - 4);
    EXPECT_EQ(GlobalFunctions::GetGameXP(world), xpBefore + 17);
    EXPECT_EQ(prefs().getInt(game::keys::fryUpgrade), 2);
    // A count of purchases kept for each restaurant, apart from the appliance's own level: one
    // purchase makes it 1 although the fryer is now at level 2.
    EXPECT_EQ(prefs().getInt(game::keys::maxKitchenUpgrades(1)), 1);
    EXPECT_FALSE(active(fry + "/level2"));
    EXPECT_TRUE(active(fry + "/level3"));
    // The fryer is at level 2 now, so the next card shows the price of leaving level 2. Its labels
    // were not touched above and must still match the table.
    const game::KitchenDishUpgradeDB& next = price(1, 2, 1);
    EXPECT_EQ(text(fry + "/level3", KitchenUpgrades::kCoinsText), std::to_string(next.coins));
    EXPECT_EQ(text(fry + "/level3", KitchenUpgrades::kGemsText), std::to_string(next.gems));
    EXPECT_TRUE(active(picturePath(1, "Fry") + "/level2"));
    // Other appliances keep their level.
    EXPECT_EQ(prefs().getInt(game::keys::cokeMachineUpgrade), 1);
}

TEST_F(KitchenUpgradesTest, TheTopLevelLeavesTheFullNotice) {
    setWallet(5000, 50);
    // Written before open(), so the screen comes up with the fryer one step below the top and
    // offers level3.
    prefs().setInt(game::keys::fryUpgrade, 2);
    open();
    ASSERT_TRUE(run.tap(picturePath(1, "Fry")));
    run.frames(1);
    const std::string card = panelPath(1, "Fry") + "/level3";
    const game::KitchenDishUpgradeDB& record = price(1, 2, 1);
    ASSERT_TRUE(buy(1, "Fry", 3));
    run.frames(1);

    EXPECT_EQ(prefs().getInt(game::keys::fryUpgrade), 3);
    EXPECT_EQ(GlobalFunctions::GetCoins(world), 5000 - record.coins);
    // There is no fourth card to move on to, so the level3 card stays up; its price, badge and
    // button give way to the notice.
    EXPECT_TRUE(active(card));
    EXPECT_TRUE(active(card + "/" + KitchenUpgrades::kFullText));
    for (const char* part : {KitchenUpgrades::kCoins, KitchenUpgrades::kGems,
                             KitchenUpgrades::kXpBadge, KitchenUpgrades::kButton}) {
        EXPECT_FALSE(active(card + "/" + part)) << part;
    }
    EXPECT_TRUE(active(picturePath(1, "Fry") + "/level3"));

    // Opened again, the appliance's panel shows the notice and nothing to buy.
    run.tap(std::string(kScreen) + "/BG/Close");
    run.frames(1);
    open();
    ASSERT_TRUE(run.tap(picturePath(1, "Fry")));
    run.frames(1);
    EXPECT_TRUE(active(card));
    EXPECT_TRUE(active(card + "/" + KitchenUpgrades::kFullText));
    EXPECT_FALSE(active(card + "/" + KitchenUpgrades::kButton));
}

struct Wallet {
    const char* what;
    int coins;
    int gems;
    // Compared by text with the shop paths, which start with "Game/".
    const char* shop;  // opened instead of paying; nullptr: paid
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Wallet's namespace;
// failures then name the case instead of dumping the struct's bytes.
void PrintTo(const Wallet& wallet, std::ostream* out) {
    *out << wallet.what;
}

class KitchenUpgradesWallet : public KitchenUpgradesTest,
                              public testing::WithParamInterface<Wallet> {};

// The burger grill's level 2 costs coins and a gem: gems are tested first.
TEST_P(KitchenUpgradesWallet, PaysOrOpensTheShopShort) {
    const Wallet& wallet = GetParam();
    const game::KitchenDishUpgradeDB& record = price(1, 1, 4);
    // With a gem price of 0 a wallet without gems would not be short, and the cases that expect
    // the gem shop would test nothing.
    ASSERT_GT(record.gems, 0);
    setWallet(wallet.coins, wallet.gems);
    open();
    ASSERT_TRUE(run.tap(picturePath(1, "BurgerPan")));
    run.frames(1);
    ASSERT_TRUE(buy(1, "BurgerPan", 2));
    run.frames(1);

    const bool paid = wallet.shop == nullptr;
    for (const char* shop : {GlobalFunctions::kCoinShop, GlobalFunctions::kGemShop}) {
        // Drops the five characters of "Game/" from the shop's path, since the opened popup is
        // looked up directly under the canvas by the rest of its name.
        const std::string name = std::string(shop).substr(std::string_view("Game/").size());
        // Both shops are checked in each case, so the wrong one opening fails as well. The null
        // test comes first because a string_view must not be built from a null pointer.
        EXPECT_EQ(world.find(std::string("Canvas/") + name) != nullptr,
                  wallet.shop && std::string_view(wallet.shop) == shop)
            << shop;
    }
    EXPECT_EQ(prefs().getInt(game::keys::burgerPanUpgrade), paid ? 2 : 1);
    EXPECT_EQ(prefs().getInt(game::keys::maxKitchenUpgrades(1)), paid ? 1 : 0);
    EXPECT_EQ(GlobalFunctions::GetCoins(world), wallet.coins - (paid ? record.coins : 0));
    EXPECT_EQ(GlobalFunctions::GetGems(world), wallet.gems - (paid ? record.gems : 0));
}

// The both_short case fixes the order of the checks: with 0 coins and 0 gems the gem shop opens
// and the coin shop does not.
INSTANTIATE_TEST_SUITE_P(
    KitchenUpgradesTest, KitchenUpgradesWallet,
    testing::Values(Wallet{"gems_enough_coins_short", 0, 100, GlobalFunctions::kCoinShop},
                    Wallet{"gems_short_coins_plenty", 100000, 0, GlobalFunctions::kGemShop},
                    Wallet{"both_short", 0, 0, GlobalFunctions::kGemShop},
                    Wallet{"both_enough", 100000, 100, nullptr}),
    [](const testing::TestParamInfo<Wallet>& param) { return std::string(param.param.what); });

TEST_F(KitchenUpgradesTest, ClosingOpensThePrePlayPopupUnlessOneIsOpen) {
    open();
    ASSERT_TRUE(run.tap(std::string(kScreen) + "/BG/Close"));
    // The frames let the tap take effect and the seconds let the closing run out; only then is the
    // screen expected to be gone.
    run.frames(2);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find(kScreen), nullptr);
    ASSERT_TRUE(game::PrePlayPopup::instance) << "a pre-play popup opens";
    // Keeps the first popup's handle, so that after the second closing the test can tell the same
    // popup from a replacement.
    const engine::Handle<game::PrePlayPopup> first = game::PrePlayPopup::instance;

    open();
    ASSERT_TRUE(run.tap(std::string(kScreen) + "/BG/Close"));
    run.frames(2);
    run.seconds(game::PopupPresenter::kCloseSeconds);
    EXPECT_EQ(world.find(kScreen), nullptr);
    EXPECT_TRUE(game::PrePlayPopup::instance == first) << "the open one stays the only one";
    int prePlays = 0;
    // Counting the canvas's children catches a second popup that the instance handle alone would
    // not show. Each comparison adds 1 or 0 to the count.
    for (std::size_t i = 0; i < mustFind(world, game::names::canvas).childCount(); ++i) {
        prePlays +=
            mustFind(world, game::names::canvas).child(i).getComponent<game::PrePlayPopup>() !=
            nullptr;
    }
    EXPECT_EQ(prePlays, 1);
}

// What is bought shows in the next level's kitchen.
TEST_F(KitchenUpgradesTest, ThePurchaseChangesTheNextLevelsKitchen) {
    setWallet(5000, 50);
    open();
    ASSERT_TRUE(run.tap(picturePath(1, "BurgerPan")));
    run.frames(1);
    ASSERT_TRUE(buy(1, "BurgerPan", 2));
    run.frames(1);

    // The level opens in the same world, and the test hands it nothing about the purchase. Level 2
    // of the grill has lost its locker while level 3 keeps it, so one purchase unlocks exactly one
    // step.
    openLevel(1, 1);
    EXPECT_TRUE(shown("Canvas/Kitchen/Back/BurgerPan2"));
    EXPECT_FALSE(shown("Canvas/Kitchen/Back/BurgerPanLocker2"));
    EXPECT_FALSE(shown("Canvas/Kitchen/Back/BurgerPan3"));
    EXPECT_TRUE(shown("Canvas/Kitchen/Back/BurgerPanLocker3"));
}

}  // namespace
