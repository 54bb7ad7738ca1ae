/*
 * Follows full-screen ads from load to the end of their sponsor card: opened, perhaps earned, then
 * closed, or failed. A typical test loads an ad, attaches an AdEvents list, shows the ad, and runs
 * time or taps the card. It then compares the whole list, so an extra, missing or misplaced event
 * fails. Events come from the main loop and not from inside show, so at least one frame must run
 * before they are read. The typed suite at the end runs the same checks on both formats that pay a
 * reward.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "platform/ads/AdNetworkFixture.h"
#include "platform/ads/FullScreenFormats.h"
#include "platform/ads/SponsorCard.h"
#include "support/Lookups.h"

namespace {

using platform::ads::AppOpenAd;
using platform::ads::InterstitialAd;
using platform::ads::RewardedAd;
using platform::ads::RewardedInterstitialAd;
using platform::ads::SponsorCard;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::AdEvents;
using testing_support::mustFind;
using testing_support::mustGet;

using FullScreenAdTest = testing_support::AdNetworkFixture;

TEST_F(FullScreenAdTest, LoadAnswersAfterTheLatencyWithAnAdReadyToShow) {
    answers([](auto& s) { s.latencySeconds = 1.5; });
    auto answer = requestAd<InterstitialAd>("brasova-interstitial");
    // The latency is 1.5 s: nothing may arrive at 1.4 s, and the answer must be there at 1.6 s.
    run.seconds(1.4);
    EXPECT_EQ(answer->answers, 0);
    run.seconds(0.2);
    ASSERT_EQ(answer->answers, 1);
    ASSERT_TRUE(answer->ad);
    EXPECT_TRUE(answer->ad->canShow());
    EXPECT_EQ(answer->ad->unitId(), "brasova-interstitial");
    EXPECT_THAT(answer->ad->responseInfo(), testing::HasSubstr("sponsor card"));
}

// Ads show over the pause popup, so answers and countdowns run on unscaled time.
TEST_F(FullScreenAdTest, AnswersAndCountdownsGoOnWhileTheGameIsPaused) {
    // Set before loading, so the wait for the answer is tested on a stopped game clock as well as
    // the countdown.
    world.time().setTimeScale(0.0f);
    auto ad = loaded<AppOpenAd>();
    ASSERT_TRUE(ad);
    AdEvents events;
    events.watch(*ad);
    ad->show();
    // Half a second is left, and the label rounds it up to 1 s. The 0.6 s further on passes the
    // end by a tenth.
    run.seconds(SponsorCard::kPlainSeconds - 0.5);
    EXPECT_THAT(*events, ElementsAre("opened"));
    EXPECT_EQ(mustGet<engine::Label>(mustFind(world, std::string(kCard) + "/Countdown")).text,
              "Closes in 1 s");
    run.seconds(0.6);
    EXPECT_THAT(*events, ElementsAre("opened", "closed"));
    EXPECT_FALSE(cardOnScreen());
}

TEST_F(FullScreenAdTest, CardClosesOnItsButtonAndKeepsTapsFromWhatIsUnderIt) {
    engine::GameObject& below = world.createObject("Behind");
    engine::setCanvasRect(below.transform(), {960, 540}, {1920, 1080});
    below.addComponent<engine::ColorRect>();
    // Counts presses on both full-canvas buttons, so a single zero shows that neither the scene's
    // nor the persistent one got the tap.
    int pressedBelow = 0;
    below.addComponent<engine::Button>().addListener([&] { ++pressedBelow; });
    // A persistent root made after the network, as the game's save notice is.
    engine::GameObject& notice = world.createObject("Notice");
    world.dontDestroyOnLoad(notice);
    engine::setCanvasRect(notice.transform(), {960, 540}, {1920, 1080});
    notice.addComponent<engine::ColorRect>();
    notice.addComponent<engine::Button>().addListener([&] { ++pressedBelow; });

    auto ad = loaded<InterstitialAd>();
    ASSERT_TRUE(ad);
    AdEvents events;
    events.watch(*ad);
    ad->show();
    EXPECT_TRUE(ad->isShowing());
    run.frames(1);
    EXPECT_THAT(*events, ElementsAre("opened")) << "told from the main loop, after show";

    EXPECT_TRUE(run.tap(std::string(kCard) + "/Picture"));
    EXPECT_EQ(pressedBelow, 0);
    EXPECT_TRUE(run.tap(kCloseButton));
    EXPECT_THAT(*events, ElementsAre("opened", "closed"));
    EXPECT_FALSE(cardOnScreen());
    EXPECT_FALSE(ad->isShowing());
    EXPECT_FALSE(ad->canShow()) << "an ad shows once";

    ad->show();
    run.frames(1);
    EXPECT_THAT(*events, ElementsAre("opened", "closed", "failed: the ad was shown already"));
    // With the card gone the same button answers again, which shows that the zero above came from
    // the card and not from a button that never worked.
    EXPECT_TRUE(run.tap("Notice"));
    EXPECT_EQ(pressedBelow, 1);
}

// A row gives the change to the default settings, the unit id to ask for and the exact message
// expected.
struct LoadFailure {
    std::string name;
    std::function<void(platform::ads::AdNetworkSettings&)> settings;
    std::string unitId;
    std::string error;
};

TEST_F(FullScreenAdTest, LoadsThatGetNoAdSayWhy) {
    const LoadFailure cases[] = {
        {"no fill", [](auto& s) { s.fill = false; }, "unit", "no fill"},
        {"no unit id", [](auto&) {}, "", "no ad unit id was given"},
        {"cards off", [](auto& s) { s.sponsorCards = false; }, "unit",
         "no fill: sponsor cards are off"},
    };
    for (const LoadFailure& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the defaults first, as answers changes the current settings. Without this the
        // first row's fill = false would carry over into the rows after it.
        network->setSettings({});
        answers(c.settings);
        auto interstitial = requestAd<InterstitialAd>(c.unitId);
        auto appOpen = requestAd<AppOpenAd>(c.unitId);
        awaitAnswer();
        // The two answers are of different types, so their common parts are copied into tuples of
        // one type that a single loop can check.
        for (const auto& [ad, error, count] :
             {std::tuple{interstitial->ad != nullptr, interstitial->error, interstitial->answers},
              std::tuple{appOpen->ad != nullptr, appOpen->error, appOpen->answers}}) {
            EXPECT_EQ(count, 1);
            EXPECT_FALSE(ad);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->message, c.error);
        }
    }
}

TEST_F(FullScreenAdTest, AnAdThatFailsToShowSaysSoAndShowsNoCard) {
    // Affects showing only: the ad still loads, and the failure comes from show.
    answers([](auto& s) { s.failToShow = true; });
    auto ad = loaded<RewardedAd>();
    ASSERT_TRUE(ad);
    AdEvents events;
    events.watch(*ad);
    ad->show(events.earned());
    // Runs a second beyond a full countdown, so a reward or a closing told late would show up in
    // the list.
    run.seconds(SponsorCard::kRewardingSeconds + 1);
    EXPECT_THAT(*events, ElementsAre("failed: the sponsor card could not be shown"));
    EXPECT_FALSE(cardOnScreen());
    EXPECT_FALSE(ad->canShow());
}

TEST_F(FullScreenAdTest, DestroyingAnAdOnScreenTakesItsCardAndTellsNothingMore) {
    auto ad = loaded<RewardedInterstitialAd>();
    ASSERT_TRUE(ad);
    AdEvents events;
    events.watch(*ad);
    ad->show(events.earned());
    run.seconds(3);
    ad->destroy();
    run.frames(1);
    EXPECT_FALSE(cardOnScreen());
    // Longer than what was left of the countdown, so a card timer that survived destroy would have
    // told earned or closed by now.
    run.seconds(SponsorCard::kRewardingSeconds);
    EXPECT_THAT(*events, ElementsAre("opened"));
    EXPECT_FALSE(ad->canShow());
    // Not even a failure is told, unlike an ad that was shown already, which answers a second show
    // with an error.
    ad->show(events.earned());
    run.seconds(1);
    EXPECT_THAT(*events, ElementsAre("opened")) << "a destroyed ad shows nothing";
    EXPECT_FALSE(cardOnScreen());
}

// An owner that lets go of its ad on screen hears nothing; the player still closes the card.
TEST_F(FullScreenAdTest, ACardOutlivesAnAdItsOwnerLetGoOf) {
    auto ad = loaded<InterstitialAd>();
    ASSERT_TRUE(ad);
    AdEvents events;
    events.watch(*ad);
    ad->show();
    // Let go before any frame has run, so even opened, which waits for the main loop, is never
    // told.
    ad.reset();
    run.frames(1);
    EXPECT_TRUE(run.tap(kCloseButton));
    EXPECT_FALSE(cardOnScreen());
    EXPECT_THAT(*events, IsEmpty());
}

TEST_F(FullScreenAdTest, InitialisationCompletesOnceAfterTheLatency) {
    int completed = 0;
    network->initialize([&] { ++completed; });
    EXPECT_FALSE(network->isInitialized());
    awaitAnswer();
    // The extra second leaves room for a second completion, which must not come.
    run.seconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(network->isInitialized());
}

TEST_F(FullScreenAdTest, CardsShowTheGamesOwnPromotionsInTurn) {
    std::vector<std::string> headlines;
    for (int i = 0; i < 2; ++i) {
        auto ad = loaded<InterstitialAd>();
        ASSERT_TRUE(ad);
        ad->show();
        run.frames(1);
        headlines.push_back(
            mustGet<engine::Label>(mustFind(world, std::string(kCard) + "/Headline")).text);
        // The card must be gone before the next round, or the headline could be read from the old
        // one.
        ASSERT_TRUE(run.tap(kCloseButton));
        run.frames(1);
    }
    EXPECT_EQ(headlines[0], platform::ads::sponsorContent(0).headline);
    EXPECT_EQ(headlines[1], platform::ads::sponsorContent(1).headline);
    // The checks above compare with the function the cards draw from. The literal fixes the
    // wording itself, so empty or swapped texts fail too.
    EXPECT_EQ(headlines[0], "Upgrade your kitchen: more pans, faster service");
}

// The two rewarding formats behave alike.
template <class Ad>
class RewardingAdTest : public testing_support::AdNetworkFixture {};

struct RewardingNames {
    template <class Ad>
    static std::string GetName(int) {
        // Whatever is not RewardedAd gets the second name, so a third format added to the list
        // needs a case here.
        return std::is_same_v<Ad, RewardedAd> ? "Rewarded" : "RewardedInterstitial";
    }
};

using RewardingFormats = testing::Types<RewardedAd, RewardedInterstitialAd>;
TYPED_TEST_SUITE(RewardingAdTest, RewardingFormats, RewardingNames);

TYPED_TEST(RewardingAdTest, WatchedToTheEndPaysOnceThenCloses) {
    // The base class depends on the type parameter, so inherited members need this->, and template
    // tells the compiler that the angle bracket opens an argument list.
    auto ad = this->template loaded<TypeParam>();
    ASSERT_TRUE(ad);
    EXPECT_FALSE(ad->paysAtOnce());
    AdEvents events;
    events.watch(*ad);
    ad->show(events.earned());
    this->run.seconds(SponsorCard::kRewardingSeconds - 0.2);
    EXPECT_THAT(*events, ElementsAre("opened"));
    EXPECT_EQ(
        mustGet<engine::Label>(mustFind(this->world, std::string(this->kCard) + "/Countdown")).text,
        "Your reward in 1 s");
    // From 0.2 s before the end to 0.1 s after it: the reward and the closing both fall in this
    // step, and the reward must come first.
    this->run.seconds(0.3);
    EXPECT_THAT(*events, ElementsAre("opened", "earned", "closed"));
    this->run.seconds(SponsorCard::kRewardingSeconds);
    EXPECT_THAT(*events, ElementsAre("opened", "earned", "closed"));
    EXPECT_FALSE(this->cardOnScreen());
}

TYPED_TEST(RewardingAdTest, ClosedEarlyPaysNothing) {
    auto ad = this->template loaded<TypeParam>();
    ASSERT_TRUE(ad);
    AdEvents events;
    events.watch(*ad);
    ad->show(events.earned());
    // Closed with a second to go. The full countdown run afterwards shows that the reward does not
    // come later either.
    this->run.seconds(SponsorCard::kRewardingSeconds - 1);
    EXPECT_TRUE(this->run.tap(this->kCloseButton));
    this->run.seconds(SponsorCard::kRewardingSeconds);
    EXPECT_THAT(*events, ElementsAre("opened", "closed"));
}

TYPED_TEST(RewardingAdTest, WithSponsorCardsOffShowingPaysAtOnceWithoutACard) {
    // A plain format gets no ad with this setting, but a rewarding one still loads, so the player
    // is not left without the reward.
    this->answers([](auto& s) { s.sponsorCards = false; });
    auto ad = this->template loaded<TypeParam>();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->paysAtOnce());
    AdEvents events;
    events.watch(*ad);
    ad->show(events.earned());
    EXPECT_THAT(*events, IsEmpty()) << "never from inside show";
    EXPECT_FALSE(this->cardOnScreen());
    // One frame delivers all three events in the usual order, so a caller can handle this case
    // like a watched card.
    this->run.frames(1);
    EXPECT_THAT(*events, ElementsAre("opened", "earned", "closed"));
    this->run.seconds(SponsorCard::kRewardingSeconds);
    EXPECT_THAT(*events, ElementsAre("opened", "earned", "closed"));
    EXPECT_FALSE(ad->canShow());
}

}  // namespace
