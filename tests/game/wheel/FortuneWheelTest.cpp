/*
 * Plays the fortune wheel from the map's button to the congratulation card, and checks what each
 * stop pays and what a spin costs. Opening the popup starts an unpaid show spin, and the Spin
 * button starts a paid one, free once a day and otherwise for a watched sponsor card. When the
 * wheel stops, the segment noted by the needle decides the prize, which goes to the wallet and
 * booster stock and is pictured on the card. Tests compare the holdings before and after a stop,
 * on a manual clock so that the day changes only when they say so.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "../map/MapFixture.h"
#include "engine/time/Clock.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/templates/FortuneWheelTemplate.h"
#include "game/ui/PopupPresenter.h"
#include "game/wheel/WheelLayout.h"
#include "game/wheel/WheelSpinButton.h"
#include "game/wheel/needle.h"
#include "game/wheel/spinner.h"
#include "platform/ads/SponsorCard.h"

namespace {

using game::GlobalFunctions;
using testing_support::mustFind;
using testing_support::mustGet;
using namespace std::chrono_literals;

const std::string kPopup = std::string("Canvas/") + game::kFortuneWheelName;
// Built from kPopup, so it must stay below it: strings at namespace scope are initialised in the
// order they are defined in a file.
const std::string kPanel = kPopup + "/Panel/";
const std::string kRewards =
    kPopup + "/" + game::kWheelCongrats + "/" + game::spinner::kRewards + "/";

// What the wallet and the booster stock hold.
struct Holdings {
    int gems = 0;
    int coins = 0;
    int noBurn = 0;
    int profit = 0;
    int fastCook = 0;
    // Compares all five fields, so a prize check also fails when something extra is paid.
    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this by argument type and uses it to print the holdings of a failed comparison.
void PrintTo(const Holdings& h, std::ostream* out) {
    *out << h.gems << " gems, " << h.coins << " coins, boosters " << h.noBurn << "/" << h.profit
         << "/" << h.fastCook;
}

// The result is filled by position, so the sums must follow the order of the fields.
Holdings operator+(Holdings a, const Holdings& b) {
    return {a.gems + b.gems, a.coins + b.coins, a.noBurn + b.noBurn, a.profit + b.profit,
            a.fastCook + b.fastCook};
}

class FortuneWheelTest : public map_test::MapTest {
protected:
    engine::ManualClock* clock = nullptr;  // owned by the world

    // Marks the free spin as used by storing the clock's day as a count of days since the epoch.
    // The floor drops the hours, so 10:00 on the fixture's starting day gives 20887, as would any
    // other hour of it.
    void takeTodaysFreeSpin() {
        prefs().setInt(
            game::keys::wheelFreeSpinDay,
            static_cast<int>(
                std::chrono::floor<std::chrono::days>(clock->now()).time_since_epoch().count()));
    }

    void SetUp() override {
        MapTest::SetUp();
        auto owned = std::make_unique<engine::ManualClock>(
            std::chrono::sys_days{std::chrono::year{2027} / 3 / 10} + 10h);
        clock = owned.get();
        // The clock is replaced before the map opens, so the map's free-spin sign is judged by the
        // test's day.
        world.setClock(std::move(owned));
        openMap();
    }

    Holdings holdings() {
        return {GlobalFunctions::GetGems(world), GlobalFunctions::GetCoins(world),
                prefs().getInt(game::keys::noBurnBoost), prefs().getInt(game::keys::profitBoost),
                prefs().getInt(game::keys::fastCookBoost)};
    }

    void openWheel() {
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(run.tap("Canvas/FortuneWheelButton"));
        run.seconds(game::PopupPresenter::kOpenSeconds + 0.05);
    }

    game::spinner& wheel() { return component<game::spinner>(kPanel + game::kWheelDisc); }
    game::needle& pointer() { return component<game::needle>(kPanel + game::kWheelNeedle); }

    // Lets the wheel turn until it has stopped and handled the stop.
    void runToStop() {
        // The limit makes a wheel that never stops fail the assertion below instead of hanging the
        // run.
        for (int i = 0; i < 3000 && !wheel().standsStill(); ++i) run.frames(1);
        ASSERT_TRUE(wheel().standsStill());
        run.frames(1);
    }

    // The reward pictures the congratulation card shows.
    std::string shownRewards() {
        // Joins the names of the active pictures, so a result of "3" means that picture 3 is shown
        // and no other, and an empty string means none is.
        std::string shown;
        const engine::GameObject& rewards = mustFind(world, kRewards);
        for (std::size_t i = 0; i < rewards.childCount(); ++i) {
            if (rewards.child(i).activeSelf()) shown += rewards.child(i).name();
        }
        return shown;
    }

    bool congratsShown() { return active(kPopup + "/" + game::kWheelCongrats); }
};

TEST_F(FortuneWheelTest, OpeningSpinsForShowAndPaysNothing) {
    EXPECT_TRUE(active("Canvas/FortuneWheelButton/FreeSign")) << "a fresh player's spin waits";
    const Holdings before = holdings();
    openWheel();
    EXPECT_TRUE(wheel().motion.turning());
    // The show spin stays unpaid, which is why its stop changes no holdings and opens no card.
    EXPECT_FALSE(wheel().paid);
    runToStop();
    EXPECT_EQ(holdings(), before);
    EXPECT_FALSE(congratsShown());
    EXPECT_TRUE(active(kPanel + game::kWheelSpin));
    EXPECT_TRUE(active("Canvas/FortuneWheelButton/FreeSign"))
        << "the show spin was not the free one";
}

TEST_F(FortuneWheelTest, SpinWhileTurningRestartsTheRampAsAPaidSpinThatPaysOnce) {
    openWheel();
    run.seconds(2.0);
    // The speed must be well above the start speed first, or the drop checked after the tap would
    // prove nothing.
    ASSERT_GT(wheel().motion.multiplier, 5.0f) << "still ramping up from the show spin";
    EXPECT_EQ(component<engine::Label>(kPanel + game::kWheelSpin + "/Label").text,
              game::WheelSpinButton::kFreeCaption);
    ASSERT_TRUE(run.tap(kPanel + game::kWheelSpin));
    // The tap's frame may have taken a physics step or two of the new ramp.
    EXPECT_GE(wheel().motion.multiplier, game::SpinMotion::kStartSpeed);
    EXPECT_LT(wheel().motion.multiplier, game::SpinMotion::kStartSpeed + 0.25f)
        << "restarted from the start speed";
    // The flag is set once the ramp is over and the wheel runs down, so a restarted spin must have
    // it cleared.
    EXPECT_FALSE(wheel().motion.round1);
    EXPECT_TRUE(wheel().paid);
    run.seconds(game::spinner::kHideButtonsSeconds + 0.05);
    EXPECT_FALSE(active(kPanel + game::kWheelSpin)) << "the buttons go while it turns";
    EXPECT_FALSE(active(kPanel + game::kWheelClose));

    // Taken after the tap and before the stop, so the difference is the prize alone.
    const Holdings before = holdings();
    runToStop();
    // The needle's overlap found the segment that the wheel's angle puts under it.
    const int index = game::wheelLayout::segmentUnderNeedle(wheel().transform().localRotation());
    // segmentUnderNeedle counts from 0 while the segments are named from 1, so index 2 is segment
    // "3".
    EXPECT_EQ(pointer().currentObject, std::to_string(index + 1));
    EXPECT_NE(holdings(), before) << "every segment pays something";
    EXPECT_TRUE(congratsShown());
    EXPECT_EQ(shownRewards(), pointer().currentObject);
    EXPECT_TRUE(active(kPanel + game::kWheelSpin));
    const Holdings paid = holdings();
    // The wheel now stands still with its card open. A payout repeated on later frames would show
    // up within this second.
    run.seconds(1.0);
    EXPECT_EQ(holdings(), paid) << "paid once";
    EXPECT_FALSE(active("Canvas/FortuneWheelButton/FreeSign")) << "today's free spin is taken";

    ASSERT_TRUE(run.tap(kPopup + "/" + game::kWheelCongrats + "/Card/" + game::kWheelCongratsOk));
    EXPECT_FALSE(congratsShown());
}

TEST_F(FortuneWheelTest, AfterTheFreeSpinASpinNeedsAVideoAndTheNextDayIsFreeAgain) {
    // With today stored as the day of the free spin, the button has to ask for a video.
    prefs().setInt(
        game::keys::wheelFreeSpinDay,
        static_cast<int>(
            std::chrono::floor<std::chrono::days>(clock->now()).time_since_epoch().count()));
    openWheel();
    runToStop();
    const std::string caption = kPanel + game::kWheelSpin + "/Label";
    EXPECT_EQ(component<engine::Label>(caption).text, game::WheelSpinButton::kVideoCaption);
    ASSERT_TRUE(run.tap(kPanel + game::kWheelSpin));
    EXPECT_FALSE(wheel().paid) << "no sponsor card in this run: no spin";
    EXPECT_FALSE(wheel().motion.turning());
    EXPECT_EQ(component<engine::Label>(caption).text, game::WheelSpinButton::kNoVideoCaption);

    // The day count goes from 20887 to 20888 and no longer matches the stored one. The popup stays
    // open throughout, so the sign and the button must notice the new day by themselves.
    clock->advance(24h);
    run.frames(1);
    EXPECT_TRUE(active("Canvas/FortuneWheelButton/FreeSign"));
    ASSERT_TRUE(run.tap(kPanel + game::kWheelSpin));
    EXPECT_TRUE(wheel().paid);
}

class FortuneWheelWithAdsTest : public FortuneWheelTest {
protected:
    // Set in the constructor because GoogleTest calls SetUp only afterwards, so the flag already
    // stands when the fixture builds its world.
    FortuneWheelWithAdsTest() { withAds = true; }
};

TEST_F(FortuneWheelWithAdsTest, ASponsorCardWatchedToTheEndPaysForASpin) {
    run.seconds(1.2);  // consent, then the loads
    // Without this the first tap on Spin would use up the free spin and no card would come up.
    takeTodaysFreeSpin();
    openWheel();
    runToStop();
    ASSERT_TRUE(run.tap(kPanel + game::kWheelSpin));
    ASSERT_NE(world.find("AdNetwork/SponsorCard"), nullptr);
    EXPECT_FALSE(wheel().paid) << "nothing turns before the card is watched";
    // The margin carries the run past the rewarding moment and the frames in which the card goes
    // and the spin starts.
    run.seconds(platform::ads::SponsorCard::kRewardingSeconds + 0.3);
    EXPECT_EQ(world.find("AdNetwork/SponsorCard"), nullptr);
    EXPECT_TRUE(wheel().paid);
    EXPECT_TRUE(wheel().motion.turning());
}

// The wheel stopping with segment `segment` under the needle, for each of the seven.
struct SegmentCase {
    // Counted from 1, like the names of the segments and of the reward pictures.
    int segment;
    Holdings prize;
};

void PrintTo(const SegmentCase& c, std::ostream* out) {
    *out << "segment " << c.segment;
}

class NeedleOnSegment : public FortuneWheelTest, public testing::WithParamInterface<SegmentCase> {};

TEST_P(NeedleOnSegment, PaysThatSegmentsPrize) {
    const SegmentCase& c = GetParam();
    openWheel();
    // The last steps of a paid run-down, the segment's middle under the needle.
    game::spinner& spin = wheel();
    // Segment 1 lies under the needle at rotation 0, and each later one needs the wheel turned
    // back by one segment more: segment 3 takes -2 * kSegmentDegrees.
    spin.transform().setLocalRotation(-static_cast<float>(c.segment - 1) *
                                      game::wheelLayout::kSegmentDegrees);
    // The show spin is still turning, so its whole state is overwritten. The speed left is small
    // enough for the wheel to stop within the four frames below without leaving the segment, and
    // the paid flag makes that stop pay.
    spin.motion.multiplier = 0.3f;
    spin.motion.reducer = 0.2f;
    spin.motion.round1 = true;
    spin.paid = true;
    spin.isStoped = false;
    const Holdings before = holdings();
    run.frames(4);
    EXPECT_EQ(pointer().currentObject, std::to_string(c.segment));
    EXPECT_EQ(holdings(), before + c.prize);
    EXPECT_EQ(shownRewards(), std::to_string(c.segment)) << "that prize's picture alone";
}

// Fields a case does not name stay 0, so each case also says what its segment must not pay.
// Segments 3 and 4 pay more than one kind.
INSTANTIATE_TEST_SUITE_P(
    Segments, NeedleOnSegment,
    testing::Values(SegmentCase{1, {.gems = 100}}, SegmentCase{2, {.coins = 3000}},
                    SegmentCase{3, {.noBurn = 3, .profit = 3, .fastCook = 3}},
                    SegmentCase{4, {.gems = 100, .coins = 3000}}, SegmentCase{5, {.fastCook = 6}},
                    SegmentCase{6, {.gems = 150}}, SegmentCase{7, {.coins = 2000}}),
    [](const testing::TestParamInfo<SegmentCase>& p) {
        // GoogleTest allows only letters, digits and underscores here, and each name must be
        // unique within the suite.
        return "Segment" + std::to_string(p.param.segment);
    });

TEST_F(FortuneWheelTest, ASegmentWithoutAPrizeOpensTheCardWithNoPicture) {
    openWheel();
    runToStop();
    game::needle& tip = pointer();
    // The needle notes what it touches each step: stop the test from overlapping anything.
    tip.outline.clear();
    // The segments are named 1 to 7, so this name matches no prize and no picture.
    tip.currentObject = "8";
    wheel().paid = true;
    const Holdings before = holdings();
    // Called directly, as the wheel already stands still. The show spin left it unpaid, hence the
    // flag set by hand above.
    tip.checkNeedlePosition();
    EXPECT_EQ(holdings(), before);
    EXPECT_TRUE(congratsShown());
    EXPECT_EQ(shownRewards(), "");
    // The flag is used up even when nothing was won, so the same stop cannot pay later.
    EXPECT_FALSE(wheel().paid);
}

// The chances shown are worked out by stepping spins as the wheel steps them: a spin with a
// given reducer stops where the model says it does.
TEST_F(FortuneWheelTest, TheOddsModelStopsWhereTheWheelStops) {
    openWheel();
    for (float reducer : {0.5f, 0.137f, 0.02f}) {
        // Each round starts from rest, first after the show spin and then after the round before,
        // so `from` is the angle at which the new spin begins.
        runToStop();
        game::SpinMotion model;
        model.restart(reducer);
        const float from = wheel().transform().localRotation();
        // The model gives the turn still to come. Added to the resting angle it can pass a full
        // circle, which fmod takes off: 350 + 730 = 1080 comes back to 0.
        const int expected =
            game::wheelLayout::segmentUnderNeedle(std::fmod(from + model.remainingTurn(), 360.0f));
        // The reducer is written after Reset and before any frame runs, so that the whole spin
        // uses the model's value.
        wheel().Reset();
        wheel().motion.reducer = reducer;
        runToStop();
        EXPECT_EQ(pointer().currentObject, std::to_string(expected + 1)) << "reducer " << reducer;
    }
}

TEST_F(FortuneWheelTest, TheOddsBoardShowsTheChancesOfASpinFromWhereTheWheelStands) {
    openWheel();
    runToStop();
    // The odds depend on the angle the spin starts from, so they are worked out only once the
    // wheel has stopped, from the same rotation the board is expected to use.
    const auto odds = game::wheelLayout::spinOdds(wheel().transform().localRotation());
    int total = 0;
    for (int i = 0; i < game::wheelLayout::kSegments; ++i) {
        const std::string text = component<engine::Label>(kPanel + game::kWheelOdds + "/" +
                                                          std::to_string(i + 1) + "/Chance")
                                     .text;
        // A share of 0.143 becomes 14.3 and shows as "14%".
        EXPECT_EQ(text,
                  std::to_string(std::lround(odds.at(static_cast<std::size_t>(i)) * 100)) + "%");
        // stoi stops at the percent sign, so "14%" adds 14.
        total += std::stoi(text);
    }
    // Rounding shifts each of the seven shares by at most half a point, 3.5 in all, so a sum of 97
    // or 103 is still right.
    EXPECT_NEAR(total, 100, 4) << "rounded shares of every spin";
}

}  // namespace
