#include "game/ads/LoadingScreenAd.h"

#include "engine/Log.h"
#include "game/ads/AdsManager.h"

namespace game {

void LoadingScreenAd::start() {
    startCoroutine(delayThenShow());
}

// Real time: a scene change from the pause popup may still run at time scale 0.
engine::Coroutine LoadingScreenAd::delayThenShow() {
    co_await engine::WaitForSecondsRealtime(kDelaySeconds);
    DelayShowAd();
}

void LoadingScreenAd::DelayShowAd() {
    AdsManager* manager = AdsManager::instance.get();
    if (!manager) {
        engine::log().info("error adsmanager not loaded");
        return;
    }
    manager->showInterstitial();
}

}  // namespace game
