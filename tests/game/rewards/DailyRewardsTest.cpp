/*
 * Opens the daily rewards calendar in a test world and checks what it offers, pays, stores and
 * shows. A test first writes the last claimed day and its time into the prefs, then opens the
 * popup, whose rules compare that time with the clock. The stored state has to come first because
 * the rules already run while the popup opens. Claims go through the button or straight through
 * the code, and the results are read back from the wallet, the prefs, the labels and the card
 * states. Two parameterised suites cover the gaps between claims and the claim times that cannot
 * be used.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "game/map/MapArrival.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/ProgressWorld.h"
#include "game/progress/RoundTripTime.h"
#include "game/progress/StoreKeys.h"
#include "game/rewards/DailyRewardTable.h"
#include "game/rewards/DailyRewards.h"
#include "game/rewards/DailyRewardsInterface.h"
#include "game/templates/DailyRewardsTemplate.h"
#include "game/ui/PopupPresenter.h"

namespace {

using namespace std::chrono;
using game::DailyRewardsInterface;
using game::DailyRewardState;
using game::Reward;
using testing_support::mustFind;
namespace keys = game::keys;

// Scene paths of the popup under the canvas. Nodes are looked up by name from here, so a renamed
// node in the template breaks the tests.
const std::string kPopup = "Canvas/Daily Rewards Landscape";
const std::string kPanel = kPopup + "/Panel";

// Days 1 to 7 pay 10, 20, 50, 40, 0, 60 and 70 coins. Day 5 pays one gem and three fast-cook
// boosters instead, so it also shows how a zero coin amount is treated.
std::vector<Reward> weekTable() {
    std::vector<Reward> days(7);
    for (std::size_t i = 0; i < days.size(); ++i) {
        days[i].unit = "day " + std::to_string(i + 1);
        days[i].reward = 10 * static_cast<int>(i + 1);
        days[i].sprite = "Graphics/INGAME Top GUI/coin";
    }
    days[2].reward = 50;
    days[4] = {"fast cooks", 0, 1, 0, 0, 0, 3, "Graphics/Boosters/fastCookBoost"};
    return days;
}

class DailyRewardsTest : public progress_test::ProgressWorld {
protected:
    // The table and the canvas must stand before open(), since the calendar takes its days from
    // the table and the popup hangs under the canvas.
    void SetUp() override {
        ProgressWorld::SetUp();
        world.createObject("DailyRewardTable").addComponent<game::DailyRewardTable>().rewards =
            weekTable();
        makeCanvas();
    }

    // Writes the two prefs a claim leaves behind: the day number and the time as local round-trip
    // text. With day 3 and 30 hours the calendar finds a streak of three and a gap of 30 hours.
    // Call it before open().
    void claimedBefore(int day, hours ago) {
        prefs().setInt(keys::lastReward, day);
        prefs().setString(keys::lastRewardTime,
                          game::roundTripTime::formatLocal(progress_test::kStart - ago));
    }

    DailyRewardsInterface& open() {
        engine::GameObject& popup =
            game::GlobalFunctions::openPopup(world, game::mapArrival::kDailyRewards);
        run.seconds(game::PopupPresenter::kOpenSeconds);  // its buttons stand still
        return mustGetComponent(popup);
    }

    static DailyRewardsInterface& mustGetComponent(engine::GameObject& popup) {
        auto* calendar = popup.getComponent<DailyRewardsInterface>();
        EXPECT_NE(calendar, nullptr);
        return *calendar;
    }

    std::string status() { return component<engine::Label>(kPanel + "/TimeDue").text; }

    // Copies the card states in card order, index 0 being day 1, so that a whole week can be
    // compared at once.
    std::vector<DailyRewardState> states(DailyRewardsInterface& calendar) {
        std::vector<DailyRewardState> result;
        for (const auto& card : calendar.dailyRewardsUI) result.push_back(card->state);
        return result;
    }

    // Counts entries, not occurrences: each comparison adds 0 or 1, so an entry holding the
    // fragment twice still counts once.
    int logLinesWith(std::string_view fragment) {
        int count = 0;
        for (const engine::LogEntry& entry : engine::log().entries()) {
            count += entry.text.find(fragment) != std::string::npos;
        }
        return count;
    }
};

// A new player claims day 1 at once; a frame later the wait for day 2 shows.
TEST_F(DailyRewardsTest, NewPlayerClaimsDayOneAndWaitsADay) {
    DailyRewardsInterface& calendar = open();
    EXPECT_EQ(calendar.dailyRewards->availableReward, 1);
    EXPECT_EQ(status(), DailyRewardsInterface::kClaimable);
    EXPECT_EQ(component<engine::Label>(kPanel + "/Days/Day3/Day").text, "Day 3");
    const int coins = game::GlobalFunctions::GetCoins(world);

    ASSERT_TRUE(run.tap(kPanel + "/" + game::kDailyClaimButton));
    run.frames(1);
    EXPECT_EQ(game::GlobalFunctions::GetCoins(world), coins + 10);
    EXPECT_EQ(prefs().getInt(keys::lastReward), 1);
    // The calendar's clock ran on with the few frames played since it opened.
    const auto claimed = game::roundTripTime::parse(prefs().getString(keys::lastRewardTime));
    ASSERT_TRUE(claimed);
    EXPECT_GT(*claimed, progress_test::kStart);
    EXPECT_LT(*claimed, progress_test::kStart + seconds{1});
    // A fraction of a second has passed since the claim, and what is left of the 24 hours is shown
    // in whole seconds, rounded down.
    EXPECT_EQ(status(), "Come back in 23:59:59 for your next reward");
    EXPECT_FALSE(mustFind(world, kPanel + "/" + game::kDailyClaimButton).activeSelf());
    EXPECT_TRUE(mustFind(world, kPanel + "/" + game::kDailyRewardPanel).activeSelf());
    EXPECT_EQ(states(calendar)[0], DailyRewardState::CLAIMED);
    EXPECT_EQ(states(calendar)[1], DailyRewardState::UNCLAIMED_UNAVAILABLE);

    // A second claim the same day pays nothing.
    expectErrorLine("Error! The player is trying to claim the same reward twice.");
    // The claim button is hidden by now, so the model is called directly to reach its own guard
    // against paying twice.
    calendar.dailyRewards->ClaimPrize();
    EXPECT_EQ(game::GlobalFunctions::GetCoins(world), coins + 10);
    EXPECT_EQ(logLinesWith("claim the same reward twice"), 1);
}

// Back in the foreground after a day away, the calendar reads the device clock again.
TEST_F(DailyRewardsTest, ComingBackAfterADayOffersTheNextDay) {
    claimedBefore(1, hours{1});
    DailyRewardsInterface& calendar = open();
    EXPECT_FALSE(mustFind(world, kPanel + "/" + game::kDailyClaimButton).activeSelf());
    world.sendApplicationPause(true);
    // The hour before opening and these 23 make the full 24. The resume that follows matters,
    // because it is what makes the calendar read the clock again.
    clock->advance(hours{23});
    world.sendApplicationPause(false);
    run.frames(1);
    EXPECT_EQ(calendar.dailyRewards->availableReward, 2);
    EXPECT_TRUE(mustFind(world, kPanel + "/" + game::kDailyClaimButton).activeSelf());
    EXPECT_EQ(status(), DailyRewardsInterface::kClaimable);
}

// The rules may run before the model's first frame (the popup's start can come first): the
// clock is read at once, so a sound claim time is not taken for one ahead of the clock.
TEST_F(DailyRewardsTest, RulesRunBeforeTheFirstFrameReadTheClock) {
    claimedBefore(1, hours{2});
    // Kept for comparison, because availableReward would be 0 in either case. Only a rewritten
    // time would show that the claim was taken for one ahead of the clock.
    const std::string stored = prefs().getString(keys::lastRewardTime);
    auto& model = world.createObject("Calendar").addComponent<game::DailyRewards>();
    model.CheckRewards();
    EXPECT_EQ(model.availableReward, 0);
    EXPECT_EQ(prefs().getString(keys::lastRewardTime), stored);
}

// One case for DailyStreak. An available day of 0 means nothing can be claimed yet, and lastReward
// falls to 0 when the streak starts again.
struct Return {
    const char* name;
    int lastDay;  // claimed `hoursAgo` hours before the popup opens
    int hoursAgo;
    int available;
    int lastReward;  // as the rules leave it
};

// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// instead of the raw bytes.
void PrintTo(const Return& r, std::ostream* out) {
    *out << r.name;
}

class DailyStreak : public DailyRewardsTest, public testing::WithParamInterface<Return> {};

TEST_P(DailyStreak, OffersTheDayTheGapAllows) {
    const Return& r = GetParam();
    claimedBefore(r.lastDay, hours{r.hoursAgo});
    DailyRewardsInterface& calendar = open();
    EXPECT_EQ(calendar.dailyRewards->availableReward, r.available);
    EXPECT_EQ(calendar.dailyRewards->lastReward, r.lastReward);
    std::vector<DailyRewardState> expected;
    for (int day = 1; day <= 7; ++day) {
        // The available day is tested first, as it also lies above lastReward. With available 4
        // and lastReward 3, days 1 to 3 are claimed, 4 is available and 5 to 7 are not. With
        // available 0 no day matches the first test.
        expected.push_back(day == r.available   ? DailyRewardState::UNCLAIMED_AVAILABLE
                           : day > r.lastReward ? DailyRewardState::UNCLAIMED_UNAVAILABLE
                                                : DailyRewardState::CLAIMED);
    }
    EXPECT_EQ(states(calendar), expected);
}

// After day 3, a gap of 23 hours is too short, 30 hours and 6 days both lead to day 4, and 7 days
// lose the streak. The last two rows start again for another reason: the stored day is the table's
// last or lies past it, so no next day exists.
INSTANTIATE_TEST_SUITE_P(Calendar, DailyStreak,
                         testing::Values(Return{"Day3Then23HoursIsNothingYet", 3, 23, 0, 3},
                                         Return{"Day3Then30HoursIsDay4", 3, 30, 4, 3},
                                         Return{"Day3Then6DaysIsStillDay4", 3, 6 * 24, 4, 3},
                                         Return{"Day3Then7DaysStartsAgain", 3, 7 * 24, 1, 0},
                                         Return{"AfterTheLastDayComesDay1", 7, 25, 1, 0},
                                         Return{"ADayBeyondTheTableStartsAgain", 9, 25, 1, 0}),
                         [](const testing::TestParamInfo<Return>& param) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the suite and hold no blanks or punctuation.
                             return std::string(param.param.name);
                         });

// A claim time ahead of the clock (moved back, by an hour or by days) or unreadable starts a
// fresh 24-hour wait, said once, and never offers a reward at once.
struct BadClaimTime {
    const char* name;
    std::string stored;
    // Part of the log line that must appear exactly once.
    const char* why;
};

void PrintTo(const BadClaimTime& b, std::ostream* out) {
    *out << b.name;
}

class DailyBadClaimTime : public DailyRewardsTest,
                          public testing::WithParamInterface<BadClaimTime> {};

// The rules replace the unusable time with the current one and leave the day at 3. The wait
// therefore starts at kStart, and the streak can still go on to day 4.
TEST_P(DailyBadClaimTime, StartsAFreshWaitAndSaysSoOnce) {
    const BadClaimTime& b = GetParam();
    prefs().setInt(keys::lastReward, 3);
    prefs().setString(keys::lastRewardTime, b.stored);
    DailyRewardsInterface& calendar = open();
    EXPECT_EQ(calendar.dailyRewards->availableReward, 0);
    EXPECT_FALSE(mustFind(world, kPanel + "/" + game::kDailyClaimButton).activeSelf());
    EXPECT_EQ(game::roundTripTime::parse(prefs().getString(keys::lastRewardTime)),
              progress_test::kStart);
    run.frames(1);
    EXPECT_EQ(status(), "Come back in 23:59:59 for your next reward");
    // This run of the rules finds the replaced time, which is usable, so it must not log the line
    // again.
    calendar.UpdateUI();
    EXPECT_EQ(logLinesWith(b.why), 1);
    // A day on, the streak goes on where it was.
    clock->advance(hours{24});
    // Only the device clock was advanced. The model works from its own now, and no pause and
    // resume happens here to refresh it, so it is set by hand before the rules run.
    calendar.dailyRewards->now = world.clock().now();
    calendar.UpdateUI();
    EXPECT_EQ(calendar.dailyRewards->availableReward, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, DailyBadClaimTime,
    testing::Values(BadClaimTime{"ClockMovedBackAnHour",
                                 game::roundTripTime::formatLocal(progress_test::kStart + hours{1}),
                                 "lies ahead of the clock"},
                    BadClaimTime{
                        "ClockMovedBackThreeDays",
                        game::roundTripTime::formatLocal(progress_test::kStart + hours{72}),
                        "lies ahead of the clock"},
                    BadClaimTime{"Unparsable", "last tuesday", "cannot be read"}),
    [](const testing::TestParamInfo<BadClaimTime>& param) {
        return std::string(param.param.name);
    });

// Day 5 pays a gem and three fast-cook boosters, as its "X3" says.
TEST_F(DailyRewardsTest, ABoosterRewardPaysAsManyAsItsLabelSays) {
    // Day 4 claimed 25 hours ago makes day 5 due. The booster counts start at 2 and 1, so a
    // payment to the wrong one would show: fast cook goes to 2 + 3 = 5 and the other stays at 1.
    claimedBefore(4, hours{25});
    prefs().setInt(keys::fastCookBoost, 2);
    prefs().setInt(keys::noBurnBoost, 1);
    DailyRewardsInterface& calendar = open();
    const int coins = game::GlobalFunctions::GetCoins(world);
    const int gems = game::GlobalFunctions::GetGems(world);
    calendar.claim();
    const std::string paid = kPanel + "/" + game::kDailyRewardPanel;
    EXPECT_EQ(component<engine::Label>(paid + "/fastCookingBooster/FastCookingValue").text, "X3");
    EXPECT_FALSE(mustFind(world, paid + "/Coins").activeSelf());
    EXPECT_TRUE(mustFind(world, paid + "/Gems").activeSelf());
    EXPECT_EQ(prefs().getInt(keys::fastCookBoost), 5);
    EXPECT_EQ(prefs().getInt(keys::noBurnBoost), 1);
    EXPECT_EQ(game::GlobalFunctions::GetCoins(world), coins);
    EXPECT_EQ(game::GlobalFunctions::GetGems(world), gems + 1);
    // The day card shows the same.
    EXPECT_EQ(
        component<engine::Label>(kPanel + "/Days/Day5/fastCookingBooster/FastCookingValue").text,
        "X3");
    EXPECT_FALSE(mustFind(world, kPanel + "/Days/Day5/Coins").activeSelf());
}

// The running total of claimed coins; the wallet is paid by the calendar alone.
TEST_F(DailyRewardsTest, ClaimingDay3OfFiftyRaisesMyRewardKeyByFifty) {
    claimedBefore(2, hours{30});
    // Starting from 7 tells adding from overwriting: 7 + 50 is 57, while a plain store would leave
    // 50.
    prefs().setInt(keys::myRewardKey, 7);
    DailyRewardsInterface& calendar = open();
    const int coins = game::GlobalFunctions::GetCoins(world);
    calendar.claim();
    EXPECT_EQ(prefs().getInt(keys::myRewardKey), 57);
    EXPECT_EQ(game::GlobalFunctions::GetCoins(world), coins + 50) << "paid once, by the popup";
}

TEST_F(DailyRewardsTest, TheDebugPanelIsOffUnlessAskedFor) {
    open();
    EXPECT_FALSE(mustFind(world, kPanel + "/" + game::kDailyDebugPanel).activeSelf());
}

// With the debug panel: a day forward makes the next reward due, and the offset is stored
// with the claim (and read back by the next calendar).
TEST_F(DailyRewardsTest, AdvanceDayMakesTheNextRewardDueAndIsStoredWithTheClaim) {
    // Registers the template with the debug panel switched on. It has to come before open(), which
    // builds the popup from the registered template.
    game::registerDailyRewardsTemplate(world, true);
    claimedBefore(2, hours{2});
    DailyRewardsInterface& calendar = open();
    ASSERT_TRUE(mustFind(world, kPanel + "/" + game::kDailyDebugPanel).activeSelf());
    EXPECT_EQ(calendar.dailyRewards->availableReward, 0);
    // The 2 hours since the claim and the 24 added here make 26, enough for day 3 but far from the
    // 7 days that would end the streak.
    ASSERT_TRUE(run.tap(kPanel + "/" + game::kDailyDebugPanel + "/AdvanceDay"));
    run.frames(1);
    EXPECT_EQ(calendar.dailyRewards->availableReward, 3);
    calendar.claim();
    EXPECT_EQ(prefs().getInt(keys::debugTime), 24);
    EXPECT_EQ(prefs().getInt(keys::lastReward), 3);
}

}  // namespace
