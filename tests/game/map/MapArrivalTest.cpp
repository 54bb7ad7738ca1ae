/*
 * Checks what meets the player on arriving at the map: the offer that is picked, the popups
 * stacked over the top bar, and the bar's own buttons and sound. The offer choice and the weekend
 * test are called directly with given numbers and dates, so chance and the clock play no part. The
 * stacking cases instead open the real map scene with stored flags and a chosen random seed, and
 * compare the canvas's children in drawing order. The top bar tests tap through the shops and the
 * calendar on the same scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "MapFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "game/core/SceneNames.h"
#include "game/map/MapArrival.h"
#include "game/map/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/rewards/DailyRewardWarning.h"
#include "game/rewards/DailyRewardsInterface.h"
#include "game/ui/PopupPresenter.h"
#include "support/RecordingAudioOutput.h"

namespace {

namespace arrival = game::mapArrival;
using Strings = std::vector<std::string>;

// One case for chooseOffer(): the numbers it will draw, the day, what is already bought and the
// offer that must come out.
struct OfferDraw {
    const char* name;
    std::vector<double> draws;  // one per chance tested, in turn
    bool weekend;
    arrival::Purchases bought;
    const char* expected;  // nullptr: no offer
};

void PrintTo(const OfferDraw& d, std::ostream* out) {
    *out << d.name;
}

class OfferChoice : public testing::TestWithParam<OfferDraw> {};

TEST_P(OfferChoice, TestsEachChanceWithAFreshNumber) {
    const OfferDraw& d = GetParam();
    std::size_t next = 0;
    // Hands out the case's numbers in order and counts them in next. Running out is reported as a
    // failure, and 1.0 is returned so that the vector is not read past its end.
    const auto draw = [&] {
        if (next == d.draws.size()) {
            ADD_FAILURE() << "drew more numbers than the case gives";
            return 1.0;
        }
        return d.draws[next++];
    };
    const char* chosen = arrival::chooseOffer(draw, d.weekend, d.bought);
    // A null result is turned into "none" first, since a std::string must not be built from a null
    // pointer.
    EXPECT_EQ(std::string(chosen ? chosen : "none"), std::string(d.expected ? d.expected : "none"));
    // Numbers left over would mean that the choice stopped at an earlier offer than the case
    // intends.
    EXPECT_EQ(next, d.draws.size()) << "every number given is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Map, OfferChoice,
    testing::Values(
        OfferDraw{"SaturdayR02IsTheMasterChefPack", {0.2}, true, {}, arrival::kMasterChefPack},
        OfferDraw{"WeekendPromoOnTheWeekend", {0.31, 0.34}, true, {}, arrival::kWeekendPromo},
        OfferDraw{"NoWeekendPromoOnAWeekday", {0.31, 0.34, 0.1}, false, {}, arrival::kStarterPack},
        OfferDraw{
            "BoughtWeekendPromoGoesOn", {0.31, 0.2, 0.29}, true, {true}, arrival::kStarterPack},
        OfferDraw{"BoughtStarterGoesOn",
                  {0.5, 0.5, 0.1, 0.2},
                  false,
                  {false, true},
                  arrival::kKitchenPack},
        OfferDraw{
            "BoughtKitchenPackIsNone", {0.5, 0.5, 0.5, 0.1}, false, {false, false, true}, nullptr},
        OfferDraw{"AllAboveTheirChancesIsNone", {0.3, 0.35, 0.3, 0.3}, true, {}, nullptr}),
    [](const testing::TestParamInfo<OfferDraw>& param) { return std::string(param.param.name); });

TEST(MapWeekend, IsSaturdayAndSundayOnTheLocalCalendar) {
    using namespace std::chrono;
    // Noon UTC falls on the same local date in time zones less than twelve hours from UTC, so the
    // result does not hang on the machine's zone there.
    const auto noon = [](year_month_day day) { return sys_days{day} + hours{12}; };
    EXPECT_FALSE(arrival::isWeekend(noon(2024y / 3 / 8)));  // Friday
    EXPECT_TRUE(arrival::isWeekend(noon(2024y / 3 / 9)));
    EXPECT_TRUE(arrival::isWeekend(noon(2024y / 3 / 10)));
    EXPECT_FALSE(arrival::isWeekend(noon(2024y / 3 / 11)));  // Monday
}

// A seed whose first number is below every offer's chance, so the first test draws one.
std::uint64_t seedDrawingAnOffer() {
    // Tries seeds from 1 upwards and returns the first that fits, so the result is the same on
    // each run. The loop has no upper bound and relies on such a seed existing.
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random probe(seed);
        if (probe.value() < 0.2f) return seed;
    }
}

struct Arrival {
    const char* name;
    int currentLevel;
    Strings expected;  // the popups over the top bar, bottom first
};

void PrintTo(const Arrival& a, std::ostream* out) {
    *out << a.name;
}

// MapTest already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class MapArrivalTest : public map_test::MapTest, public testing::WithParamInterface<Arrival> {};

TEST_P(MapArrivalTest, StacksWhatWaitsInOrder) {
    const Arrival& a = GetParam();
    registerStandIn(arrival::kDailyRewards);
    prefs().setInt(game::keys::showKitchenUpgrade, 1);
    prefs().setInt(game::keys::showInteriorUpgrade, 1);
    prefs().setInt(game::keys::newRestaurantUnlockedPopup, 2);
    prefs().setInt(game::keys::currentRestaurant, 1);
    prefs().setInt(game::keys::currentRestaurantLevel, a.currentLevel);
    // Must come before openMap(), which draws the offer. Both cases use the same seed, so the
    // missing offer at level 5 is due to the level and not to chance.
    world.random().setSeed(seedDrawingAnOffer());
    openMap();
    EXPECT_EQ(canvasChildrenAfter("TopMenuMap"), a.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Map, MapArrivalTest,
    testing::Values(Arrival{"CalendarAtLevel5AndNoOffer",
                            5,
                            {"KitchenUpgrades", "InteriorUpgradePopup", "Daily Rewards Landscape",
                             "UnlockRestaurantComplete"}},
                    Arrival{"AnOfferAfterLevel5",
                            6,
                            {"KitchenUpgrades", "InteriorUpgradePopup", "MasterChefPack",
                             "UnlockRestaurantComplete"}}),
    [](const testing::TestParamInfo<Arrival>& param) { return std::string(param.param.name); });

class MapTopBar : public map_test::MapTest {};

TEST_F(MapTopBar, TheFirstRefreshPlaysTheArrivalSoundOnceAndLaterOnesAreSilent) {
    // Installed before the map opens, or the arrival sound would go unrecorded.
    world.setAudioOutput(std::make_unique<testing_support::RecordingAudioOutput>());
    const auto& audio = static_cast<testing_support::RecordingAudioOutput&>(world.audio());
    openMap();
    ASSERT_TRUE(game::TopMenuMap::instance);
    EXPECT_EQ(audio.count("Sound/sound_iap"), 1u);
    const int coins = game::GlobalFunctions::GetCoins(world);

    game::GlobalFunctions::AddCoins(world, 25);
    EXPECT_EQ(component<engine::Label>("Canvas/TopMenuMap/CoinsContainer/CoinsText").text,
              std::to_string(coins + 25));
    EXPECT_EQ(audio.count("Sound/sound_iap"), 1u);
}

TEST_F(MapTopBar, PlusButtonsOpenTheShopsAndClosingOneOffersTheRewardedVideo) {
    openMap();
    for (const auto& [counter, shop] :
         {std::pair{"Coins", "Canvas/CoinsIAP"}, std::pair{"Gems", "Canvas/GemsIAP"}}) {
        SCOPED_TRACE(counter);
        ASSERT_TRUE(run.tap(std::string("Canvas/TopMenuMap/") + counter + "Container/" +
                            game::TopMenuMap::kPlus));
        run.frames(2);
        run.seconds(game::PopupPresenter::kOpenSeconds);
        ASSERT_TRUE(run.tap(std::string(shop) + "/Close"));
        run.frames(1);
        // The extra 0.05 s puts the check clearly past the end of the closing animation.
        run.seconds(game::PopupPresenter::kCloseSeconds + 0.05);
        EXPECT_EQ(world.find(shop), nullptr);
        engine::GameObject* video = world.find("Canvas/WatchVideo");
        ASSERT_NE(video, nullptr) << "the map offers the rewarded video next";
        // Removed so that the second round starts with an uncovered top bar and cannot mistake
        // this popup for its own.
        world.destroy(*video);
        run.frames(1);
    }
}

// A new player has day 1 waiting: the calendar button wears its badge, and a tap takes the
// badge off and opens the calendar, at any level.
TEST_F(MapTopBar, TheCalendarButtonShowsItsBadgeWhileARewardWaitsAndOpensTheCalendar) {
    openMap();
    const std::string button = std::string("Canvas/") + game::DailyRewardWarning::kButton;
    EXPECT_TRUE(active(button + "/" + game::DailyRewardWarning::kSign));
    ASSERT_TRUE(run.tap(button));
    run.frames(1);
    EXPECT_FALSE(active(button + "/" + game::DailyRewardWarning::kSign));
    EXPECT_NE(world.findObjectOfType<game::DailyRewardsInterface>(), nullptr);
}

}  // namespace
