/*
 * Runs the game's ads through one persistent object that talks to the network component. Start
 * finds the network, opens the consent exchange and requests the four full-screen formats straight
 * away, without waiting for its outcome. Each format has a slot for its loaded ad and a Format
 * record that drives a shared path: loadFormat empties and refills the slot, watchEvents hooks up
 * the ad, and afterShowing loads the next one. Native ads take a separate path with one callback
 * at a time. Answers come later, so callbacks that need the manager hold a handle and do nothing
 * once it is gone.
 */
#include "game/ads/AdsManager.h"

#include <utility>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/ads/NativeAdLoading.h"
#include "game/ads/NativeAdPause.h"
#include "platform/SceneLoader.h"

namespace game {

using platform::ads::AdError;
using platform::ads::AdNetwork;
using platform::ads::NativeAd;

// How one full-screen format loads, and what its events say and do.
struct AdsManager::Format {
    const char* loading;  // may be empty
    const char* failedToLoad;
    const char* loaded;
    const char* opened;  // may be empty
    const char* closed;
    const char* failedToOpen;
    void (AdsManager::*reload)();
    // The format's lines come before its reload.
    bool logsFirst;
    // Showing it counts as ShowingInterstitial.
    bool countsAsInterstitial;
};

namespace {

// These records need static lifetime: loadFormat and watchEvents capture them by reference in
// callbacks that can run long after the call has returned.
const AdsManager::Format kInterstitial{
    "Loading the interstitial ad.",
    "interstitial ad failed to load an ad with error : ",
    "Interstitial ad loaded with response : ",
    nullptr,
    "Interstitial ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : ",
    &AdsManager::RequestInterstitial,
    false,
    true};
const AdsManager::Format kRewarded{nullptr,
                                   "Rewarded ad failed to load an ad with error : ",
                                   "Rewarded ad loaded with response : ",
                                   nullptr,
                                   "Rewarded Ad full screen content closed.",
                                   "Rewarded ad failed to open full screen content with error : ",
                                   &AdsManager::CreateAndLoadRewardedAd,
                                   true,
                                   true};
const AdsManager::Format kRewardedInterstitial{
    "Loading the rewarded interstitial ad.",
    "rewarded interstitial ad failed to load an ad with error : ",
    "Rewarded interstitial ad loaded with response : ",
    nullptr,
    "Rewarded interstitial ad full screen content closed.",
    "Rewarded interstitial ad failed to open full screen content with error : ",
    &AdsManager::CreateAndLoadRewardedInterstitial,
    true,
    true};
const AdsManager::Format kAppOpen{"Loading the app open ad.",
                                  "app open ad failed to load an ad with error : ",
                                  "App open ad loaded with response : ",
                                  "App open ad full screen content opened.",
                                  "App open ad full screen content closed.",
                                  "App open ad failed to open full screen content with error : ",
                                  &AdsManager::LoadOpenAd,
                                  false,
                                  false};

}  // namespace

void AdsManager::install(engine::World& world) {
    world.createObject(kObjectName).addComponent<AdsManager>();
}

void AdsManager::awake() {
    // The first manager keeps its place: a later copy destroys its own object and returns before
    // it can take over `instance` or be kept across scenes.
    if (AdsManager* other = instance.get(); other && other != this) {
        world().destroy(gameObject());
        return;
    }
    instance = handleAs<AdsManager>();
    world().dontDestroyOnLoad(gameObject());
}

void AdsManager::start() {
    if (gameObject().isDestroyed()) return;  // a later copy, or a run without ads
    instance = handleAs<AdsManager>();
    if (engine::GameObject* object = engine::require(world(), AdNetwork::kObjectName)) {
        if (auto* found = engine::requireComponent<AdNetwork>(*object)) {
            // network_ is filled only here, so a call that needs the network before start finds
            // none and stops.
            network_ = found->handleAs<AdNetwork>();
        }
    }
    AdNetwork* ads = network();
    if (!ads) return;
    ads->consent().requestUpdate({.tagForUnderAgeOfConsent = false},
                                 [self = handleAs<AdsManager>()](const auto& error) {
                                     if (AdsManager* manager = self.get()) {
                                         manager->OnConsentInfoUpdated(error);
                                     }
                                 });
    // The loads go out at once, beside the consent flow: the network serves each request as
    // the consent given so far allows.
    InitSpot();
}

AdNetwork* AdsManager::network() {
    AdNetwork* found = network_.get();
    if (!found) engine::log().error("AdsManager: no ad network at AdNetwork");
    return found;
}

void AdsManager::OnConsentInfoUpdated(const std::optional<AdError>& error) {
    if (error) return endConsentFlow(*error);
    AdNetwork* ads = network();
    if (ads && ads->consent().isFormAvailable()) LoadConsentForm();
}

void AdsManager::LoadConsentForm() {
    AdNetwork* ads = network();
    if (!ads) return;
    platform::ads::ConsentForm::load(*ads,
                                     [self = handleAs<AdsManager>()](auto form, const auto& error) {
                                         if (AdsManager* manager = self.get())
                                             manager->OnLoadConsentForm(std::move(form), error);
                                     });
}

void AdsManager::OnLoadConsentForm(std::shared_ptr<platform::ads::ConsentForm> form,
                                   const std::optional<AdError>& error) {
    if (error) return endConsentFlow(*error);
    _consentForm = std::move(form);
    AdNetwork* ads = network();
    // Only a status of Required shows the form. Otherwise it stays loaded but unshown, which is
    // also what ends the loop with OnShowForm.
    if (!ads || ads->consent().status() != platform::ads::ConsentStatus::Required) return;
    _consentForm->show([self = handleAs<AdsManager>()](const auto& dismissError) {
        if (AdsManager* manager = self.get()) manager->OnShowForm(dismissError);
    });
}

void AdsManager::OnShowForm(const std::optional<AdError>& error) {
    if (error) return endConsentFlow(*error);
    // A new form is loaded after each dismissal without an error. OnLoadConsentForm then looks at
    // the status again: still Required shows the form once more, anything else stops.
    LoadConsentForm();
}

void AdsManager::endConsentFlow(const AdError& error) {
    engine::log().error(error.message);
}

void AdsManager::InitSpot() {
    AdNetwork* ads = network();
    if (!ads) return;
    ads->initialize({});
    CreateAndLoadRewardedAd();
    CreateAndLoadRewardedInterstitial();
    RequestInterstitial();
    LoadOpenAd();
}

void AdsManager::CreateAndLoadRewardedAd() {
    loadFormat(&AdsManager::rewardedAd, kRewarded, androidRewarded);
}
void AdsManager::CreateAndLoadRewardedInterstitial() {
    loadFormat(&AdsManager::rewardedInterstitialAd, kRewardedInterstitial,
               androidRewardedInterstitial);
}
void AdsManager::RequestInterstitial() {
    loadFormat(&AdsManager::interstitialAd1, kInterstitial, androidEcpmAdId);
}
void AdsManager::LoadOpenAd() {
    loadFormat(&AdsManager::appOpenAd, kAppOpen, androidAppOpen);
}

// Fills a format's slot in two steps: the old ad is dropped now, and the new one is put in when
// the network answers. `slot` is a pointer to member, so the answer reaches the right field
// through the handle. After a failed load the slot stays empty until the format's load method is
// called again.
template <class Ad>
void AdsManager::loadFormat(std::shared_ptr<Ad> AdsManager::*slot, const Format& format,
                            const std::string& unitId) {
    // None of this format is there to show until the load ends.
    if (std::shared_ptr<Ad>& held = this->*slot) {
        held->destroy();
        held.reset();
    }
    if (format.loading) engine::log().info(format.loading);
    AdNetwork* ads = network();
    if (!ads) return;
    Ad::load(*ads, unitId,
             [self = handleAs<AdsManager>(), slot, &format](std::shared_ptr<Ad> ad,
                                                            const std::optional<AdError>& error) {
                 AdsManager* manager = self.get();
                 if (!manager) return;
                 if (!ad || error) {
                     engine::log().error(std::string(format.failedToLoad) +
                                         (error ? error->message : "no ad"));
                     return;
                 }
                 engine::log().info(format.loaded + ad->responseInfo());
                 // The order matters: the events are hooked up while `ad` is still valid, as the
                 // move on the next line empties it, and before the slot offers the ad for
                 // showing.
                 manager->watchEvents(*ad, format);
                 manager->*slot = std::move(ad);
             });
}

void AdsManager::watchEvents(platform::ads::FullScreenAd& ad, const Format& format) {
    if (format.opened) ad.events.opened = [&format] { engine::log().info(format.opened); };
    ad.events.closed = [self = handleAs<AdsManager>(), &format] {
        if (AdsManager* manager = self.get()) manager->afterShowing(format, std::nullopt);
    };
    ad.events.failedToOpen = [self = handleAs<AdsManager>(), &format](const AdError& error) {
        if (AdsManager* manager = self.get()) manager->afterShowing(format, error);
    };
}

// Follows a showing with the next load. A closed interstitial logs "Loading the interstitial ad."
// before its closed line, because the reload comes first, while a rewarded interstitial logs its
// closed line and then its loading line. `error` holds a copy, so it can still be reported after
// the reload has dropped the ad it came from.
void AdsManager::afterShowing(const Format& format, const std::optional<AdError>& error) {
    const auto report = [&] {
        if (error) {
            engine::log().error(format.failedToOpen + error->message);
        } else {
            engine::log().info(format.closed);
        }
    };
    if (format.logsFirst) report();
    (this->*format.reload)();
    // Cleared after a failure to open as well as after closing; otherwise the flag set before the
    // showing would go on holding back app-open ads.
    if (format.countsAsInterstitial) ShowingInterstitial = false;
    if (!format.logsFirst) report();
}

void AdsManager::showInterstitial() {
    engine::log().info("Interstitial ad: " +
                       (interstitialAd1 ? interstitialAd1->responseInfo() : std::string("none")));
    showInterstitialFakeReward();
}

bool AdsManager::showInterstitialFakeReward() {
    if (!interstitialAd1 || !interstitialAd1->canShow()) {
        engine::log().error("Interstitial ad is not ready yet.");
        return false;
    }
    ResetNativeAd();
    // Set before the ad is shown, because coming back from it can reach onApplicationPause as a
    // resume, which must not put an app-open ad on top.
    ShowingInterstitial = true;
    engine::log().info("Showing interstitial ad.");
    interstitialAd1->show();
    return true;
}

// Shared by the two rewarding formats. The empty callback given to show means that nothing is done
// with the reward. afterShowing clears the flag set here, as both formats have
// countsAsInterstitial.
template <class Ad>
bool AdsManager::showRewarding(const std::shared_ptr<Ad>& ad) {
    if (!ad || !ad->canShow()) return false;
    ShowingInterstitial = true;
    ResetNativeAd();
    ad->show({});
    return true;
}

void AdsManager::watchRewarded() {
    showRewarding(rewardedAd);
}

void AdsManager::ShowRewardedInterstitialAd() {
    showRewarding(rewardedInterstitialAd);
}

// Works by wrapping the handlers watchEvents put on this ad. When the ad is watched to the end,
// the reward callback sets `paid` and calls done(true), and the close that follows tells `done`
// nothing more. When it is closed early, `paid` is still false, so the manager's handler runs
// first and done(false) follows.
bool AdsManager::showRewardedInterstitial(std::function<void(bool watched)> done) {
    platform::ads::RewardedInterstitialAd* ad = rewardedInterstitialAd.get();
    if (!ad || !ad->canShow()) return false;
    auto paid = std::make_shared<bool>(false);
    // An ad closed early or failing to open tells `done` after the manager's own handling.
    const auto unpaid = [paid, done](auto previous) {
        return [paid, done, previous](const auto&... error) {
            if (previous) previous(error...);
            if (!*paid) done(false);
        };
    };
    ad->events.closed = unpaid(ad->events.closed);
    ad->events.failedToOpen = unpaid(ad->events.failedToOpen);
    ad->show([paid, done] {
        *paid = true;
        done(true);
    });
    return true;
}

void AdsManager::ResetShowingInterstitial() {
    engine::log().info("Resetting Interstitial");
    ShowingInterstitial = false;
}

void AdsManager::RequestBannerTop() {
    AdNetwork* ads = network();
    if (!ads) return;
    bannerViewTop = platform::ads::BannerView::createAtTop(*ads, androidAdUnitIdBanner);
    bannerViewTop->load();
}

void AdsManager::DestroyBannerTop() {
    if (bannerViewTop) bannerViewTop->destroy();
}

void AdsManager::onApplicationPause(bool paused) {
    if (paused || ShowingInterstitial || ShowingIapPopup || !appOpenAd) return;
    // Not over a loading screen, nor while one is on its way in.
    if (NativeAdLoading::instance || platform::SceneLoader::instance) return;
    ShowAppOpenAd();
    engine::log().info("Showing OpenAds");
}

void AdsManager::ShowAppOpenAd() {
    ResetNativeAd();
    if (!appOpenAd || !appOpenAd->canShow()) {
        engine::log().error("App open ad is not ready yet.");
        return;
    }
    engine::log().info("Showing app open ad.");
    appOpenAd->show();
}

// One action is held at a time: a new request replaces the earlier action and, when there is a
// network, its loader, so the latest caller gets the answer.
void AdsManager::RequestNativeAd(std::function<void(std::shared_ptr<NativeAd>)> action) {
    nativeAdAction = std::move(action);
    loadNativeAd();
}

void AdsManager::loadNativeAd() {
    AdNetwork* ads = network();
    if (!ads) return;
    nativeAdLoader = std::make_unique<platform::ads::NativeAdLoader>(*ads, androidNativeId);
    nativeAdLoader->onLoaded = [self = handleAs<AdsManager>()](std::shared_ptr<NativeAd> ad) {
        AdsManager* manager = self.get();
        if (!manager) return;
        engine::log().info("Native ad loaded.");
        manager->nativeAd = ad;
        if (manager->nativeAdAction) manager->nativeAdAction(std::move(ad));
    };
    nativeAdLoader->onFailedToLoad = [self = handleAs<AdsManager>()](const AdError& error) {
        AdsManager* manager = self.get();
        if (!manager) return;
        engine::log().info("Native ad failed to load: " + error.message);
        // A failure is answered too, with a null ad, so the requester is not left waiting. The ad
        // held from before stays in nativeAd.
        if (manager->nativeAdAction) manager->nativeAdAction(nullptr);
    };
    nativeAdLoader->load();
}

// Differs from RequestNativeAd, which it calls, by more than the capital. The loading screen, if
// still alive, gets the ad first; `answered` runs next, even when there is no screen or the ad is
// null.
void AdsManager::requestNativeAd(std::function<void()> answered) {
    RequestNativeAd([answered = std::move(answered)](std::shared_ptr<NativeAd> ad) mutable {
        if (NativeAdLoading* screen = NativeAdLoading::instance.get()) {
            screen->adArrived(std::move(ad));
        }
        // The exchange empties `answered` before calling it, so a second answer to the same
        // request does not report twice.
        if (answered) std::exchange(answered, nullptr)();
    });
}

// The pause screen's component destroys itself when hidden, while the loading screen's stays and
// only hides its panel. Dropping the manager's own reference keeps a screen that starts later from
// picking up the old ad.
void AdsManager::ResetNativeAd() {
    if (NativeAdPause* pause = NativeAdPause::instance.get()) pause->HideNativeAd();
    if (NativeAdLoading* loading = NativeAdLoading::instance.get()) loading->HideNativeAd();
    nativeAd.reset();
}

}  // namespace game
