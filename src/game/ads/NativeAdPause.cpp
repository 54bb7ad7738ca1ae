/*
 * Gives the pause screen its native ad: start takes over the ad the manager still holds and
 * requests a new one, and hiding the ad also destroys this component.
 */
#include "game/ads/NativeAdPause.h"

#include "engine/core/World.h"
#include "game/ads/AdsManager.h"

namespace game {

void NativeAdPause::awake() {
    instance = handleAs<NativeAdPause>();
    NativeAdScreen::awake();
}

void NativeAdPause::start() {
    AdsManager* manager = adsManager.get();
    if (!manager) return;
    nativeAd = manager->nativeAd;
    manager->RequestNativeAd([self = handleAs<NativeAdPause>()](auto ad) {
        if (NativeAdPause* screen = self.get()) screen->adArrived(std::move(ad));
    });
}

void NativeAdPause::HideNativeAd() {
    nativeAdLoaded = false;
    hidePanel();
    world().destroy(*this);
}

}  // namespace game
