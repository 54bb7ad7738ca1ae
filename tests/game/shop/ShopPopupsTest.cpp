/*
 * Opens the shop and offer popups in scenes that hold just a canvas, then checks their texts,
 * their buttons and what is left open after closing. The fixture's helpers carry the order: enter
 * a scene, open a popup and wait out its animation, tap, then wait out the closing. Two
 * parameterised suites compare shop and offer contents with tables of expected labels. The
 * countdown of the offers is checked apart from the popups, first its formatting alone and then a
 * live counter driven by world time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Label.h"
#include "game/ads/WatchVideo.h"
#include "game/map/MapArrival.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/ProgressWorld.h"
#include "game/shop/CoinsGemsPopup.h"
#include "game/shop/OfferPacks.h"
#include "game/shop/PurchaseNotice.h"
#include "game/shop/SpecialPackCounter.h"
#include "game/ui/PopupPresenter.h"

namespace {

using game::GlobalFunctions;
using game::SpecialPackCounter;
using testing_support::mustFind;

// A scene named `name` holding only a canvas, so that popups open "in" it.
void registerBareScene(engine::World& world, const std::string& name) {
    // The builder runs when the scene is loaded, not here, so the name must be registered before
    // load() asks for it.
    world.scenes().registerScene(
        name, [](engine::World& w) { w.createObject("Canvas").setTag("Canvas"); });
}

// Adds to the progress fixture the steps the popup tests share. The suites with parameters and the
// counter tests derive from it, so a change of timing here reaches them too.
class ShopPopupsTest : public progress_test::ProgressWorld {
protected:
    void SetUp() override {
        ProgressWorld::SetUp();
        startRun();
    }

    void enter(const std::string& scene) {
        registerBareScene(world, scene);
        load(scene);
    }

    // Opens the popup from its template path and returns it once the opening animation has had its
    // full time, so that a tap straight afterwards meets a popup at rest. The reference is good
    // only while the popup lives; a test that closes it must copy the name first.
    engine::GameObject& open(const char* path) {
        engine::GameObject& popup = GlobalFunctions::openPopup(world, path);
        run.frames(2);
        run.seconds(game::PopupPresenter::kOpenSeconds);
        return popup;
    }

    std::string text(const std::string& path) { return component<engine::Label>(path).text; }
    // A popup already marked as destroyed can still be found by its path, so that counts as closed
    // as well as not being found.
    bool isOpen(const std::string& path) {
        const engine::GameObject* popup = world.find(path);
        return popup && !popup->isDestroyed();
    }
    // Call after the tap that closes a popup. One frame lets the closing begin, and the extra 0.05
    // s carries the clock past the end of the animation instead of just onto it.
    void afterClosing() {
        run.frames(1);
        run.seconds(game::PopupPresenter::kCloseSeconds + 0.05);
    }
};

// One shop and what its panel must and must not hold. Label and card paths are relative to the
// panel, and the name becomes part of the test's name.
struct ShopCase {
    const char* name;
    const char* path;
    std::vector<std::pair<const char*, const char*>> shown;  // label under a card, its text
    std::vector<const char*> absentCards;
};

// GoogleTest finds this by argument type and prints the name in its messages in place of the raw
// bytes of the struct.
void PrintTo(const ShopCase& c, std::ostream* out) {
    *out << c.name;
}

class ShopContents : public ShopPopupsTest, public testing::WithParamInterface<ShopCase> {};

// Both shops must show the same three packs, while the small bundles differ: coins in one, gems in
// the other. Short form begins somewhere above the amounts kept in digits here: 2500 and 3000 stay
// as they are, 10000 becomes 10K.
TEST_P(ShopContents, ShowsItsBundlesAndTheThreePacksInShortForm) {
    const ShopCase& c = GetParam();
    enter("Map");
    // The object's own name is used for the path on the canvas, since the template path given to
    // open() is not where the popup ends up.
    const std::string root = "Canvas/" + open(c.path).name() + "/Panel/";
    const std::vector<std::pair<const char*, const char*>> packs{
        {"KitchenPack/kitchenCoinsText", "10K"},
        {"KitchenPack/kitchenGemsText", "500"},
        {"KitchenPack/Buy/kitchenPrice", "14.99"},
        {"RestaurantPack/restaurantCoinsText", "20K"},
        {"RestaurantPack/restaurantGemsText", "1000"},
        {"MegaChefPack/megachefCoinsText", "40K"},
        {"MegaChefPack/megachefGemsText", "2500"},
        {"MegaChefPack/Buy/megachefPrice", "39.99"}};
    for (const auto& list : {c.shown, packs}) {
        for (const auto& [label, expected] : list) {
            EXPECT_EQ(text(root + label), expected) << label;
        }
    }
    // The cards of the other shop must be missing altogether, not just hidden or empty.
    for (const char* card : c.absentCards) EXPECT_EQ(world.find(root + card), nullptr) << card;
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopContents,
                         testing::Values(ShopCase{"CoinShop",
                                                  GlobalFunctions::kCoinShop,
                                                  {{"Coins1/coins1Text", "1000"},
                                                   {"Coins2/coins2Text", "2000"},
                                                   {"Coins3/coins3Text", "3000"},
                                                   {"Coins1/Buy/coins1Price", "0.99"},
                                                   {"Coins3/Buy/coins3Price", "4.99"}},
                                                  {"Gems1", "Gems2", "Gems3"}},
                                         ShopCase{"GemShop",
                                                  GlobalFunctions::kGemShop,
                                                  {{"Gems1/gems1Text", "50"},
                                                   {"Gems2/gems2Text", "100"},
                                                   {"Gems3/gems3Text", "200"},
                                                   {"Gems2/Buy/gems2Price", "2.99"}},
                                                  {"Coins1", "Coins2", "Coins3"}}),
                         [](const testing::TestParamInfo<ShopCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique within the suite.
                             return std::string(param.param.name);
                         });

// A shop of the packs alone: the small bundles' labels may be left out, the packs' may not.
void buildPacksOnlyShop(engine::GameObject& popup, bool withMegaChef) {
    // Builds the popup's labels as its direct children and hands them to the shop component as
    // handles. The small bundles' handles stay unset in both variants; without withMegaChef the
    // gems label of that pack is neither created nor set, which gives the shop one missing pack
    // label to report.
    auto& shop = popup.addComponent<game::CoinsGemsPopup>();
    const auto label = [&popup](const char* name) {
        auto& l = popup.world().createObject(name, &popup).addComponent<engine::Label>();
        return l.handleAs<engine::Label>();
    };
    shop.kitchenCoinsText = label("kitchenCoinsText");
    shop.kitchenGemsText = label("kitchenGemsText");
    shop.restaurantCoinsText = label("restaurantCoinsText");
    shop.restaurantGemsText = label("restaurantGemsText");
    shop.megachefCoinsText = label("megachefCoinsText");
    if (withMegaChef) shop.megachefGemsText = label("megachefGemsText");
}

TEST_F(ShopPopupsTest, AShopWithoutTheSmallBundleLabelsStillShowsThePacks) {
    enter("Map");
    // The template Game/PacksShop appears on the canvas as PacksShop, and the labels hang directly
    // under it, with no Panel between.
    world.resources().registerTemplate(
        "Game/PacksShop", [](engine::GameObject& popup) { buildPacksOnlyShop(popup, true); });
    open("Game/PacksShop");
    EXPECT_EQ(text("Canvas/PacksShop/kitchenCoinsText"), "10K");
    EXPECT_EQ(text("Canvas/PacksShop/restaurantGemsText"), "1000");
    EXPECT_EQ(text("Canvas/PacksShop/megachefGemsText"), "2500");

    // A pack label missing is a fault of the template, named in the log.
    expectErrorLine("CoinsGemsPopup: no megachefGemsText on Canvas/BrokenShop");
    world.resources().registerTemplate(
        "Game/BrokenShop", [](engine::GameObject& popup) { buildPacksOnlyShop(popup, false); });
    // The label before the missing one and the log line are both checked, so the shop must report
    // the gap and still fill in the rest.
    open("Game/BrokenShop");
    EXPECT_TRUE(engine::log().contains("CoinsGemsPopup: no megachefGemsText on Canvas/BrokenShop"));
    EXPECT_EQ(text("Canvas/BrokenShop/megachefCoinsText"), "40K") << "the others still shown";
}

// The same gem shop is closed in each scene, so the scene's name is what decides whether the video
// popup follows: it does on the map and in the interior upgrade, and does not in the restaurants.
TEST_F(ShopPopupsTest, ClosingTheShopOffersTheRewardedVideoOnlyOutsideALevel) {
    const struct {
        const char* scene;
        bool offersVideo;
    } cases[] = {
        {"Map", true}, {"InteriorUpgrade", true}, {"Restaurant1", false}, {"Restaurant4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        open(GlobalFunctions::kGemShop);
        ASSERT_TRUE(run.tap("Canvas/GemsIAP/Close"));
        afterClosing();
        EXPECT_FALSE(isOpen("Canvas/GemsIAP"));
        EXPECT_EQ(isOpen("Canvas/WatchVideo"), c.offersVideo);
    }
}

TEST_F(ShopPopupsTest, BuyButtonsTellThatThereIsNoStoreAndGrantNothing) {
    enter("Map");
    // Taken once before the loop, so a grant by an earlier case would also show up in the later
    // ones.
    const int coins = GlobalFunctions::GetCoins(world);
    const int gems = GlobalFunctions::GetGems(world);
    const struct {
        const char* popup;
        const char* buy;
    } cases[] = {{GlobalFunctions::kCoinShop, "Coins2/Buy"},
                 {GlobalFunctions::kGemShop, "MegaChefPack/Buy"},
                 {game::mapArrival::kKitchenPack, "Buy"}};
    // Each round opens a popup, taps one buy button, reads the notice and dismisses it. The three
    // rounds cover a small bundle, a pack inside a shop and an offer popup of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        engine::GameObject& popup = open(c.popup);
        ASSERT_TRUE(run.tap("Canvas/" + popup.name() + "/Panel/" + c.buy));
        // The notice is a popup too and needs the same wait as in open() before its OK button is
        // tapped.
        run.frames(2);
        run.seconds(game::PopupPresenter::kOpenSeconds);
        EXPECT_EQ(text("Canvas/PurchaseNotice/Panel/Message"), game::shop::kNoStoreMessage);
        ASSERT_TRUE(run.tap("Canvas/PurchaseNotice/Panel/OK"));
        afterClosing();
        EXPECT_FALSE(isOpen("Canvas/PurchaseNotice"));
        EXPECT_TRUE(isOpen("Canvas/" + popup.name())) << "the notice leaves the shop open";
        EXPECT_EQ(GlobalFunctions::GetCoins(world), coins);
        EXPECT_EQ(GlobalFunctions::GetGems(world), gems);
        // Destroyed directly instead of through its close button, because closing a shop on the
        // map brings up the rewarded video, which would then lie over the next round. The frame
        // afterwards lets the destruction take effect.
        world.destroy(popup);
        run.frames(1);
    }
}

// One offer popup with its amounts as shown, and whether its contents include the three boosters.
struct OfferCase {
    const char* path;
    const char* coins;
    const char* gems;
    bool boosters;
};

void PrintTo(const OfferCase& c, std::ostream* out) {
    *out << c.path;
}

class OfferContents : public ShopPopupsTest, public testing::WithParamInterface<OfferCase> {};

// Offers write amounts out in full where the shop shortens them: the kitchen pack reads 10000 here
// and 10K there. Closing is done on the map, where a closed shop would lead to the video, so the
// last check tells the two kinds of popup apart.
TEST_P(OfferContents, ShowsThePackInPlainDigitsWithItsCountdownAndClosesAlone) {
    const OfferCase& c = GetParam();
    enter("Map");
    engine::GameObject& popup = open(c.path);
    const std::string path = "Canvas/" + popup.name();  // the popup goes when closed
    const std::string root = path + "/Panel/";
    EXPECT_EQ(text(root + "Contents/Coins/PriceCoins"), c.coins);
    EXPECT_EQ(text(root + "Contents/Gems/PriceGems"), c.gems);
    for (const char* booster :
         {"NoBurn/noBurnBoostTxt", "Profit/profitBoostTxt", "FastCook/fastCookBoostTxt"}) {
        if (c.boosters) {
            EXPECT_EQ(text(root + "Contents/" + booster), "X3");
        } else {
            // An offer without boosters has no such labels at all, so a hidden or empty one would
            // fail here.
            EXPECT_EQ(world.find(root + "Contents/" + booster), nullptr);
        }
    }
    // Opening the popup has already used up some time, so less than 24 hours remain and the hour
    // reads 23. Minutes and seconds are left out, as they depend on how long the set-up ran.
    EXPECT_EQ(text(root + "Countdown/TimerText").substr(0, 3), "23:");

    ASSERT_TRUE(run.tap(root + "Close"));
    afterClosing();
    EXPECT_FALSE(isOpen(path));
    EXPECT_FALSE(isOpen("Canvas/WatchVideo")) << "only the shop leads on to the video";
}

INSTANTIATE_TEST_SUITE_P(
    Shop, OfferContents,
    testing::Values(OfferCase{game::mapArrival::kStarterPack, "4000", "200", false},
                    OfferCase{game::mapArrival::kKitchenPack, "10000", "500", true},
                    OfferCase{game::mapArrival::kMasterChefPack, "99999", "9999", true},
                    OfferCase{game::mapArrival::kWeekendPromo, "1500", "150", false}),
    [](const testing::TestParamInfo<OfferCase>& param) {
        // Names the test after the part of the path behind its last slash. A path without a slash
        // would make strrchr return null, so each path listed above must contain one.
        return std::string(std::strrchr(param.param.path, '/') + 1);
    });

// Fractions are cut off, not rounded: 3599.99 s gives 00:59:59, where rounding the seconds alone
// would give a 60th, and 61.5 s gives 00:01:01. Anything below zero is shown as zero.
TEST(SpecialPackCounterFormat, ShowsWholeSecondsLeftAndNeverANegativeOrA60thSecond) {
    const struct {
        double left;
        const char* shown;
    } cases[] = {
        {86400.0, "24:00:00"}, {86399.6, "23:59:59"},  // 0.4 s after start-up
        {86399.0, "23:59:59"},                         // 1 s after
        {3600.0, "01:00:00"},  {3599.99, "00:59:59"}, {61.5, "00:01:01"},
        {0.3, "00:00:00"},     {-65.0, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(SpecialPackCounter::format(c.left), c.shown) << c.left;
}

class SpecialPackCounterTest : public ShopPopupsTest {
protected:
    // Builds a counter with its label as a child object. The label is set before the test runs a
    // frame, so it is in place by the counter's first update.
    SpecialPackCounter& makeCounter() {
        engine::GameObject& object = world.createObject("Offer");
        auto& counter = object.addComponent<SpecialPackCounter>();
        counter.TimerText = world.createObject("TimerText", &object)
                                .addComponent<engine::Label>()
                                .handleAs<engine::Label>();
        return counter;
    }
    std::string shown() { return text("Offer/TimerText"); }
};

TEST_F(SpecialPackCounterTest, CountsDownFromTheAppsStart) {
    SpecialPackCounter& counter = makeCounter();
    const double startedAt = world.time().time();
    // Set-up has already moved the clock, so this runs just the remainder up to 0.4 s of world
    // time. With 86400 - 0.4 = 86399.6 s left, the label reads 23:59:59.
    run.seconds(0.4 - startedAt);
    EXPECT_EQ(shown(), "23:59:59");
    // Despite its name, startTime holds the moment the offer ends, counted in world time from
    // zero.
    EXPECT_DOUBLE_EQ(counter.startTime, SpecialPackCounter::kOfferSeconds);
}

// The renewal is added to the old end, not to the moment the counter notices it. The clock stops
// 65.2 - 0.5 = 64.7 s past that end, which leaves 86400 - 64.7 = 86335.3 s, shown as 23:58:55.
TEST_F(SpecialPackCounterTest, AnExpiredOfferIsRenewedForAnother24Hours) {
    SpecialPackCounter& counter = makeCounter();
    const double endsAt = world.time().time() + 0.5;
    counter.startTime = endsAt;
    run.seconds(65.2);  // 65 s after it ran out
    EXPECT_EQ(shown(), "23:58:55");
    EXPECT_DOUBLE_EQ(counter.startTime, endsAt + SpecialPackCounter::kOfferSeconds);
}

}  // namespace
