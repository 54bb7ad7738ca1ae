#include "game/ads/NativeAdLoading.h"

#include "game/ads/AdsManager.h"

namespace game {

void NativeAdLoading::awake() {
    instance = handleAs<NativeAdLoading>();
    NativeAdScreen::awake();
}

// The last ad waits, undrawn, until the request answers.
void NativeAdLoading::start() {
    if (AdsManager* manager = adsManager.get()) nativeAd = manager->nativeAd;
}

void NativeAdLoading::HideNativeAd() {
    nativeAd.reset();
    nativeAdLoaded = false;
    hidePanel();
}

}  // namespace game
