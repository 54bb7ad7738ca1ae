#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/NativeAdAnswer.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ConsentForm.h"
#include "platform/ads/FullScreenFormats.h"
#include "platform/ads/NativeAd.h"

namespace engine {
class World;
}

namespace game {

// The game's one way to the ad network: it asks for consent, keeps one ad of each
// full-screen format loaded and loads the next one after each showing, shows an app-open ad
// when the game comes back to the foreground, and fetches the native ads of the loading and
// pause screens. One lives for the whole run; a later copy destroys itself. Ads are asked
// for only once the network may serve them: consent given or found not to be needed.
class AdsManager : public engine::Component, public platform::NativeAdAnswer {
public:
    static constexpr const char* kObjectName = "AdsManager";

    static inline engine::Handle<AdsManager> instance;

    // Makes the manager's persistent object; needs the network's.
    static void install(engine::World& world);

    // Our network's own ad units.
    std::string androidEcpmAdId = "brasova-interstitial";
    std::string androidRewarded = "brasova-rewarded";
    std::string androidRewardedInterstitial = "brasova-rewarded-interstitial";
    std::string androidAppOpen = "brasova-app-open";
    std::string androidAdUnitIdBanner = "brasova-banner";
    std::string androidNativeId = "brasova-native";

    std::shared_ptr<platform::ads::InterstitialAd> interstitialAd1;
    std::shared_ptr<platform::ads::RewardedAd> rewardedAd;
    std::shared_ptr<platform::ads::RewardedInterstitialAd> rewardedInterstitialAd;
    std::shared_ptr<platform::ads::AppOpenAd> appOpenAd;
    std::shared_ptr<platform::ads::BannerView> bannerViewTop;
    std::unique_ptr<platform::ads::NativeAdLoader> nativeAdLoader;
    std::shared_ptr<platform::ads::NativeAd> nativeAd;
    std::function<void(std::shared_ptr<platform::ads::NativeAd>)> nativeAdAction;
    std::shared_ptr<platform::ads::ConsentForm> _consentForm;

    // A full-screen ad shown through the manager is on screen.
    bool ShowingInterstitial = false;
    // No app-open ad on resume while set.
    bool ShowingIapPopup = false;

    // Starts the network and loads the four full-screen formats.
    void InitSpot();
    void showInterstitial();
    // As showInterstitial; whether an ad was shown.
    bool showInterstitialFakeReward();
    void watchRewarded();
    void ShowRewardedInterstitialAd();
    // For a screen paying its own reward: shows the loaded rewarded interstitial and tells
    // `done` once whether it was watched to the end. False, and nothing is told, when none
    // is ready.
    bool showRewardedInterstitial(std::function<void(bool watched)> done);
    void ResetShowingInterstitial();
    void RequestBannerTop();
    void DestroyBannerTop();
    bool IsAdAvailable() const { return appOpenAd != nullptr; }
    void ShowAppOpenAd();
    // Fetches one native ad for `action` (an ad, or none when the load failed); before the
    // consent answer, once it lets ads be requested; none when the consent flow ended
    // without.
    void RequestNativeAd(std::function<void(std::shared_ptr<platform::ads::NativeAd>)> action);
    // Takes the native ads off both native ad screens, before every full-screen ad.
    void ResetNativeAd();

    void CreateAndLoadRewardedAd();
    void CreateAndLoadRewardedInterstitial();
    void RequestInterstitial();
    void LoadOpenAd();

    // The loading screen's request: its answer goes to the loading screen's native ad.
    void requestNativeAd(std::function<void()> answered) override;

    struct Format;

protected:
    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    platform::ads::AdNetwork* network();
    void OnConsentInfoUpdated(const std::optional<platform::ads::AdError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<platform::ads::ConsentForm> form,
                           const std::optional<platform::ads::AdError>& error);
    void OnShowForm(const std::optional<platform::ads::AdError>& error);
    // Logs why the consent flow stopped for this run; the ads go on as they are.
    void endConsentFlow(const platform::ads::AdError& error);
    void loadNativeAd();

    template <class Ad>
    void loadFormat(std::shared_ptr<Ad> AdsManager::*slot, const Format& format,
                    const std::string& unitId);
    void watchEvents(platform::ads::FullScreenAd& ad, const Format& format);
    void afterShowing(const Format& format, const std::optional<platform::ads::AdError>& error);
    // Shows a loaded rewarding ad through the manager, paying nothing.
    template <class Ad>
    bool showRewarding(const std::shared_ptr<Ad>& ad);

    engine::Handle<platform::ads::AdNetwork> network_;
};

}  // namespace game
