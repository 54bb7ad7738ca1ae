/*
 * Fills in the rewarded video popup and answers its two buttons. start() shows the reward, and a
 * waiting notice as well when the quota is used up. ShowRewardedVideo() checks the quota again,
 * asks for the ad and closes the popup; the ad's callback pays the reward and counts the video.
 */
#include "game/ads/WatchVideo.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/PopupPresenter.h"

namespace game {

void WatchVideo::start() {
    if (engine::Label* label = coins.get()) {
        label->text = std::to_string(GameConstant::REWARDED_COINS);
    }
    if (engine::Label* label = gems.get())
        label->text = std::to_string(GameConstant::REWARDED_GEMS);
    if (GlobalFunctions::GetRewardedVideo(world()) < kVideosPerWindow) return;
    // With 0.5 hours passed, 1.5 are left and the text says 2; with 1.25 passed, 0.75 are left and
    // it says 1.
    const double hours = GlobalFunctions::checkRewardedVideoHoursPassed(world());
    // Within the first hour of the window two hours are left to wait, after it one.
    const int wait = 2.0 - hours > 1.0 ? 2 : 1;
    if (engine::Label* label = btnTxt.get()) label->text = "Ok";
    if (engine::Label* label = topTxt.get()) {
        label->text = "You watched too many ads, try again in " + std::to_string(wait) + " hours";
    }
}

void WatchVideo::ShowRewardedVideo() {
    GlobalFunctions::playButtonClick(world());
    AdsManager* ads = AdsManager::instance.get();
    // With the quota spent or no manager, the press only closes the popup.
    if (ads && GlobalFunctions::GetRewardedVideo(world()) < kVideosPerWindow) {
        // Captures the world, not the popup, which is closed below and may be gone when the ad
        // ends. An unfinished ad pays nothing and uses up none of the quota.
        ads->showRewardedInterstitial([&world = world()](bool watched) {
            if (!watched) return;
            HandleShowResult(world);
            GlobalFunctions::AddRewardedVideo(world, 1);
        });
    }
    PopupPresenter::close(gameObject());
}

void WatchVideo::closePopup() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

void WatchVideo::HandleShowResult(engine::World& world) {
    engine::log().info("Video completed - Offer a reward to the player");
    GlobalFunctions::AddCoins(world, GameConstant::REWARDED_COINS);
    GlobalFunctions::AddGems(world, GameConstant::REWARDED_GEMS);
}

}  // namespace game
