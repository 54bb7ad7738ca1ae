/*
 * Tests the ad manager against a simulated network: consent, loading, showing, reloading and the
 * order of its callbacks. A test calls startAds with the behaviour it wants from the network, then
 * lets answers arrive by running simulated time, one latency for awaitAnswer and two for
 * awaitLoads. Results are read from the manager's ad members, its ShowingInterstitial flag, the
 * card in the scene and counts of log lines. Those counts add up over a test, so a reload shows as
 * 2: the load at the start and the one after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/ads/AdsFixture.h"
#include "game/ads/AdsManager.h"
#include "platform/SceneLoader.h"
#include "platform/ads/ConsentForm.h"

namespace {

using game::AdsManager;
using platform::ads::ConsentForm;
using platform::ads::ConsentStatus;

class AdsManagerTest : public testing_support::AdsFixture {};

// The loads go out with the consent request, not after its answer.
TEST_F(AdsManagerTest, AsksForEveryFormatBeforeTheConsentAnswer) {
    startAds();
    EXPECT_EQ(network->consent().status(), ConsentStatus::Unknown);
    EXPECT_EQ(logged("Loading the interstitial ad."), 1u);
    EXPECT_EQ(logged("Loading the rewarded interstitial ad."), 1u);
    EXPECT_EQ(logged("Loading the app open ad."), 1u);

    awaitAnswer();
    EXPECT_EQ(network->consent().status(), ConsentStatus::NotRequired);
    EXPECT_FALSE(world.find("AdNetwork/" + std::string(ConsentForm::kObjectName)));
    EXPECT_TRUE(network->isInitialized());
    // One round is enough for all four formats, since their loads were already under way during
    // the consent request.
    EXPECT_TRUE(ads->interstitialAd1 && ads->rewardedAd && ads->rewardedInterstitialAd &&
                ads->appOpenAd);
    EXPECT_TRUE(ads->IsAdAvailable());
    EXPECT_EQ(logged("Interstitial ad loaded with response : "), 1u);
    EXPECT_EQ(logged("Rewarded ad loaded with response : "), 1u);
    EXPECT_EQ(logged("Loading the interstitial ad."), 1u) << "each format is asked for once";
}

TEST_F(AdsManagerTest, RequiredConsentShowsTheFormUntilItIsAnswered) {
    startAds({.consentRequired = true});
    // Two rounds pass before the form is expected, one for the consent answer and one for loading
    // the form.
    awaitLoads();
    const std::string form = "AdNetwork/" + std::string(ConsentForm::kObjectName);
    ASSERT_TRUE(world.find(form));
    EXPECT_EQ(network->consent().status(), ConsentStatus::Required);

    // Put off, it comes back: consent is still required.
    ASSERT_TRUE(run.tap(form + "/" + ConsentForm::kLaterButton));
    run.frames(2);
    EXPECT_FALSE(world.find(form));
    awaitAnswer();
    ASSERT_TRUE(world.find(form)) << "a dismissal without consent shows the form again";
    EXPECT_EQ(network->consent().status(), ConsentStatus::Required);

    ASSERT_TRUE(run.tap(form + "/" + ConsentForm::kAgreeButton));
    run.frames(2);
    EXPECT_EQ(network->consent().status(), ConsentStatus::Obtained);
    awaitLoads();
    // The form is loaded again after the answer, and with consent given it stays away.
    EXPECT_FALSE(world.find(form));
    EXPECT_TRUE(ads->interstitialAd1);
    // Still one: giving consent does not start a second load of the interstitial.
    EXPECT_EQ(logged("Loading the interstitial ad."), 1u);
}

TEST_F(AdsManagerTest, AFailedConsentUpdateIsLoggedAndTheAdsGoOn) {
    expectErrorLine("the consent information could not be updated");
    startAds({.consentFails = true});
    int delivered = 0;
    // Requested before the consent answer has come. The counter goes up only for a real ad, so the
    // 1 below shows that this early request was served despite the failed update.
    ads->RequestNativeAd([&delivered](auto ad) { delivered += ad ? 1 : 0; });
    awaitLoads();
    EXPECT_TRUE(engine::log().count(engine::LogLevel::Error,
                                    "the consent information could not be updated"));
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(ads->interstitialAd1);
}

TEST_F(AdsManagerTest, ALaterCopyDestroysItself) {
    startAds();
    engine::GameObject& copy = world.createObject("SecondAdsManager");
    copy.addComponent<AdsManager>();
    // Gives the copy time to start and remove itself. The whole object must go, not just its
    // component, while the first manager stays the instance.
    run.frames(2);
    EXPECT_EQ(AdsManager::instance.get(), ads);
    EXPECT_EQ(world.find("SecondAdsManager"), nullptr);
}

TEST_F(AdsManagerTest, InterstitialNotLoadedSaysSoAndShowsNothing) {
    expectErrorLine("Interstitial ad is not ready yet.");
    startAds({.fill = false});
    // Announced before awaitLoads, because the failed loads log this line when their answers
    // arrive.
    expectErrorLine("failed to load an ad with error : no fill");
    awaitLoads();
    ads->showInterstitial();
    // Counted before the next show call, so the 1 belongs to showInterstitial alone.
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "Interstitial ad is not ready yet."),
              1u);
    EXPECT_FALSE(ads->ShowingInterstitial);
    // This variant reports through its return value that there was nothing to show.
    EXPECT_FALSE(ads->showInterstitialFakeReward());
    run.frames(2);
    EXPECT_FALSE(cardOnScreen());
}

TEST_F(AdsManagerTest, AShownInterstitialIsReloadedAfterItCloses) {
    startAds();
    awaitLoads();
    // Kept to compare with the ad that takes its place after the close.
    const auto shown = ads->interstitialAd1;
    ads->showInterstitial();
    // Goes up within the call itself, before the card appears, and comes down again when the ad
    // closes.
    EXPECT_TRUE(ads->ShowingInterstitial);
    EXPECT_EQ(logged("Showing interstitial ad."), 1u);
    run.frames(2);
    ASSERT_TRUE(cardOnScreen());

    ASSERT_TRUE(run.tap(kCloseCard));
    run.frames(2);
    EXPECT_FALSE(ads->ShowingInterstitial);
    EXPECT_EQ(logged("Interstitial ad full screen content closed."), 1u);
    // The close itself asks for the next ad, which is there one latency later.
    EXPECT_EQ(logged("Loading the interstitial ad."), 2u);
    awaitAnswer();
    ASSERT_TRUE(ads->interstitialAd1);
    EXPECT_NE(ads->interstitialAd1, shown);
    EXPECT_TRUE(ads->interstitialAd1->canShow());
}

TEST_F(AdsManagerTest, AnAdThatFailsToOpenIsReloadedAndClearsTheShowingFlag) {
    expectErrorLine("Interstitial ad failed to open full screen content with error : ");
    startAds({.failToShow = true});
    awaitLoads();
    ads->showInterstitial();
    run.frames(3);
    // An ad that never opened does not close either, so the failure has to clear the flag and
    // start the reload.
    EXPECT_FALSE(ads->ShowingInterstitial);
    EXPECT_EQ(logged("Interstitial ad failed to open full screen content with error : "), 1u);
    EXPECT_EQ(logged("Loading the interstitial ad."), 2u);
}

// The app-open ad on coming back to the foreground, and when it must not come.
TEST_F(AdsManagerTest, AppOpenAdComesOnResumeOnlyWithNothingElseOnTheWay) {
    startAds();
    awaitLoads();
    // Going to the background shows nothing; the ad belongs to the return.
    world.sendApplicationPause(true);
    run.frames(2);
    EXPECT_FALSE(cardOnScreen());

    ads->showInterstitial();
    run.frames(2);
    // Coming back while an interstitial is up must not put an app open ad on top of it.
    world.sendApplicationPause(false);
    EXPECT_EQ(logged("Showing OpenAds"), 0u);
    ASSERT_TRUE(run.tap(kCloseCard));
    run.frames(2);
    // Lets the replacement interstitial load, so that the loading screen further down has one to
    // show.
    awaitAnswer();

    world.scenes().registerScene("Next", [](engine::World& w) { w.createObject("Here"); });
    ASSERT_TRUE(platform::SceneLoader::load(world, "Next", "LoadScreen"));
    run.frames(2);
    // Second case: coming back while a scene is still loading.
    world.sendApplicationPause(false);
    EXPECT_EQ(logged("Showing OpenAds"), 0u);
    run.seconds(6);
    ASSERT_EQ(world.scenes().activeSceneName(), "Next");
    // The loading screen's interstitial came meanwhile, and closes on its own.
    EXPECT_EQ(logged("Showing interstitial ad."), 2u);
    run.seconds(platform::ads::SponsorCard::kPlainSeconds);
    ASSERT_FALSE(cardOnScreen());
    EXPECT_FALSE(ads->ShowingInterstitial);

    // The app open ad from the start is still unused, as neither earlier return showed it.
    ASSERT_TRUE(ads->appOpenAd);
    world.sendApplicationPause(false);
    EXPECT_EQ(logged("Showing app open ad."), 1u);
    EXPECT_EQ(logged("Showing OpenAds"), 1u);
    run.frames(2);
    EXPECT_EQ(logged("App open ad full screen content opened."), 1u);
    // The flag follows interstitials only and stays down although the app open card is up.
    EXPECT_FALSE(ads->ShowingInterstitial);
    ASSERT_TRUE(run.tap(kCloseCard));
    run.frames(2);
    EXPECT_EQ(logged("App open ad full screen content closed."), 1u);
    EXPECT_EQ(logged("Loading the app open ad."), 2u);
}

struct RewardCase {
    const char* name;
    bool watchedToEnd;
};

class RewardedInterstitialTest : public AdsManagerTest,
                                 public testing::WithParamInterface<RewardCase> {};

void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << c.name;
}

TEST_P(RewardedInterstitialTest, TellsOnceWhetherItWasWatchedAndLoadsTheNext) {
    startAds();
    awaitLoads();
    // Shared with the callback, so a call that came after this test body had ended would still
    // write to a living vector.
    auto told = std::make_shared<std::vector<bool>>();
    ASSERT_TRUE(ads->showRewardedInterstitial([told](bool watched) { told->push_back(watched); }));
    // Rewarded interstitials, like app open ads, leave this flag down.
    EXPECT_FALSE(ads->ShowingInterstitial);
    run.frames(2);
    ASSERT_TRUE(cardOnScreen());
    if (GetParam().watchedToEnd) {
        watchCard();
    } else {
        ASSERT_TRUE(run.tap(kCloseCard));
    }
    run.frames(3);
    // Compares value and number of calls together: the vector must hold exactly one entry, true
    // for a watched card and false for a closed one.
    EXPECT_EQ(*told, std::vector<bool>{GetParam().watchedToEnd});
    EXPECT_EQ(logged("Rewarded interstitial ad full screen content closed."), 1u);
    EXPECT_EQ(logged("Loading the rewarded interstitial ad."), 2u);
    awaitAnswer();
    // Runs on long after the close to catch a second, late call of the callback, and to see that
    // the new ad can still be shown by then.
    run.seconds(12);
    EXPECT_EQ(told->size(), 1u);
    EXPECT_TRUE(ads->rewardedInterstitialAd && ads->rewardedInterstitialAd->canShow());
}

INSTANTIATE_TEST_SUITE_P(WatchedOrClosed, RewardedInterstitialTest,
                         testing::Values(RewardCase{"WatchedToTheEnd", true},
                                         RewardCase{"ClosedEarly", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(AdsManagerTest, NoRewardedInterstitialLoadedShowsNothingAndTellsNothing) {
    // awaitLoads is left out on purpose, so the load has been asked for but not yet answered.
    startAds();
    bool told = false;
    EXPECT_FALSE(ads->showRewardedInterstitial([&told](bool) { told = true; }));
    run.frames(2);
    // The false return is the only answer here. A caller must not wait for the callback after it.
    EXPECT_FALSE(told);
    EXPECT_FALSE(cardOnScreen());
}

TEST_F(AdsManagerTest, TwoNativeRequestsInARowBothAnswerTheSecondRequester) {
    startAds();
    awaitLoads();
    int first = 0;
    int second = 0;
    // Both loads are under way when the second request takes over the callback, so both answers go
    // to it: first stays at 0 and second reaches 2.
    ads->RequestNativeAd([&first](auto) { ++first; });
    ads->RequestNativeAd([&second](auto ad) { second += ad ? 1 : 0; });
    awaitAnswer();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(ads->nativeAd);
    EXPECT_EQ(logged("Native ad loaded."), 2u);
}

TEST_F(AdsManagerTest, BannerGoesUpAndAway) {
    startAds();
    awaitLoads();
    ads->RequestBannerTop();
    awaitAnswer();
    ASSERT_TRUE(ads->bannerViewTop);
    EXPECT_TRUE(ads->bannerViewTop->isShowing());
    ads->DestroyBannerTop();
    // The view is still there after DestroyBannerTop and can be asked; it just no longer shows.
    EXPECT_FALSE(ads->bannerViewTop->isShowing());
}

}  // namespace
