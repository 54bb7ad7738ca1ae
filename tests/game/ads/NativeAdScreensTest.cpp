/*
 * Plays the native ads of the loading screen and of the pause popup through running scenes and
 * checks when their panels appear and when they go. The loading fixture registers a bare target
 * scene and starts a change to it through the waiting screen; from there a test moves time forward
 * and looks at the panel, the log and the active scene. The pause fixture opens a level with ads
 * on and acts through taps. Both take a panel as shown only while it exists and is active in the
 * hierarchy, so a hidden parent hides it too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdsFixture.h"
#include "game/ads/AdsManager.h"
#include "game/ads/LoadingScreenAd.h"
#include "game/ads/NativeAdLoading.h"
#include "game/ads/NativeAdPause.h"
#include "game/scenes/LoadScreenScene.h"
#include "game/scenes/loadscreen/LoadingScreenHold.h"
#include "platform/SceneLoader.h"
#include "support/LevelSceneTest.h"

namespace {

using game::LoadingScreenHold;
using game::NativeAdLoading;
using game::NativeAdPause;
using platform::SceneLoader;

constexpr const char* kTarget = "Target";
constexpr const char* kLoadingPanel = "Canvas/NativeAdPanel";

class LoadingScreenAdsTest : public testing_support::AdsFixture {
protected:
    LoadingScreenAdsTest() {
        world.scenes().registerScene(kTarget, [](engine::World& w) { w.createObject("Here"); });
    }

    // The scene change under way, with its waiting screen started.
    void changeScene() {
        // A fatal assertion in a helper leaves the helper, not the test that called it. If the
        // change does not start, the caller still runs on, so the first failure reported is the
        // one to read.
        ASSERT_TRUE(SceneLoader::load(world, kTarget, game::kLoadScreenScene));
        run.frames(2);
        ASSERT_EQ(world.scenes().activeSceneName(), game::kLoadScreenScene);
    }
    bool panelShown() const {
        const engine::GameObject* panel = world.find(kLoadingPanel);
        return panel && panel->activeInHierarchy();
    }
};

TEST_F(LoadingScreenAdsTest, NativeAdIsDrawnOnItsAnswerAndTheSceneComesFourSecondsLater) {
    startAds();
    awaitLoads();
    // Emptied after the loads, so the count of "not reg" lines below covers the screen change and
    // what follows it.
    engine::log().clear();
    changeScene();
    EXPECT_FALSE(panelShown());
    awaitAnswer();
    ASSERT_TRUE(panelShown());
    const auto* ad = ads->nativeAd.get();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(component<engine::Label>(std::string(kLoadingPanel) + "/Headline").text,
              ad->headline());
    EXPECT_EQ(component<engine::Label>(std::string(kLoadingPanel) + "/Advertiser").text, "Brasova");
    EXPECT_EQ(component<engine::RawImage>(std::string(kLoadingPanel) + "/Icon").texture(),
              world.resources().sprites().get(ad->iconPicture()));
    EXPECT_EQ(logged("not reg"), 0u);
    EXPECT_TRUE(component<LoadingScreenHold>("Canvas").answered());

    // The interstitial a second in takes the native ad away for good.
    run.seconds(game::LoadingScreenAd::kDelaySeconds);
    EXPECT_TRUE(cardOnScreen());
    EXPECT_TRUE(ads->ShowingInterstitial);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(ads->nativeAd);

    // Released four seconds after the answer, the interstitial still up or not.
    run.seconds(LoadingScreenHold::kHoldSeconds - game::LoadingScreenAd::kDelaySeconds - 0.3);
    // The two waits since the answer add up to the hold less 0.3 seconds, and the next takes them
    // to 0.3 past it: for a hold of four seconds, about 3.7 and 4.3.
    EXPECT_EQ(world.scenes().activeSceneName(), game::kLoadScreenScene);
    EXPECT_FALSE(panelShown());
    run.seconds(0.6);
    EXPECT_EQ(world.scenes().activeSceneName(), kTarget);
    EXPECT_FALSE(NativeAdLoading::instance);
}

TEST_F(LoadingScreenAdsTest, AFailedNativeRequestLeavesThePanelHiddenAndStillReleases) {
    startAds({.sponsorCards = false});
    expectErrorLine("failed to load an ad with error : no fill");
    expectErrorLine("Interstitial ad is not ready yet.");
    awaitLoads();
    changeScene();
    awaitAnswer();
    EXPECT_TRUE(logged("Native ad failed to load: no fill"));
    // A failed request has to count as an answer too, just as a filled one does in the test above.
    EXPECT_TRUE(component<LoadingScreenHold>("Canvas").answered());
    run.seconds(LoadingScreenHold::kHoldSeconds + 0.1);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(world.scenes().activeSceneName(), kTarget);
}

TEST_F(LoadingScreenAdsTest, WithoutAnAdManagerTheScreenSaysSoAndReleasesAfterTheHold) {
    changeScene();
    run.seconds(game::LoadingScreenAd::kDelaySeconds + 0.1);
    EXPECT_TRUE(logged("error adsmanager not loaded"));
    EXPECT_FALSE(panelShown());
    // With the wait above this comes to the hold plus 0.1 seconds, here counted from the start of
    // the screen, as no ad request is made.
    run.seconds(LoadingScreenHold::kHoldSeconds - game::LoadingScreenAd::kDelaySeconds);
    EXPECT_EQ(world.scenes().activeSceneName(), kTarget);
}

class PauseAdTest : public testing_support::LevelSceneTest {
protected:
    static constexpr const char* kPanel = "Canvas/PausePopup/NativeAdSlot/NativeAdPanel";

    // Set in the constructor because gtest calls SetUp later, so the flag is in place by the time
    // the base SetUp runs.
    PauseAdTest() { withAds = true; }

    void SetUp() override {
        LevelSceneTest::SetUp();
        // Consent, then the loads.
        run.seconds(1.2);
        openLevel(1, 2);
        closeMission();
    }
    game::AdsManager& ads() { return *game::AdsManager::instance.get(); }
    bool panelShown() const {
        const engine::GameObject* panel = world.find(kPanel);
        return panel && panel->activeInHierarchy();
    }
    void pause() { ASSERT_TRUE(run.tap("Canvas/GameTopBar/PauseButton")); }
    void carryOn() { ASSERT_TRUE(run.tap("Canvas/PausePopup/Window/Continue")); }
};

TEST_F(PauseAdTest, ThePauseNativeAdIsShownAndGoneForGoodOnceReset) {
    pause();
    run.frames(2);
    EXPECT_FALSE(panelShown());
    run.seconds(0.6);
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(component<engine::Label>(std::string(kPanel) + "/Action/CallToAction").text,
              ads().nativeAd->callToAction());
    EXPECT_EQ(engine::log().count("not reg"), 0u);

    ads().ResetNativeAd();
    run.frames(2);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(NativeAdPause::instance);
    carryOn();
    run.seconds(1);
    pause();
    run.seconds(1);
    EXPECT_FALSE(panelShown());
}

TEST_F(PauseAdTest, AnAdArrivingAfterTheResetIsNotDrawn) {
    pause();
    run.frames(2);
    ads().ResetNativeAd();
    run.seconds(1);
    // The reset falls between the request and its answer. The one "loaded" line proves that the ad
    // did arrive, so the panel is hidden by the reset and not for want of an ad.
    EXPECT_EQ(engine::log().count("Native ad loaded."), 1u);
    EXPECT_FALSE(panelShown());
}

}  // namespace
