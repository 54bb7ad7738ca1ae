/*
 * Starts a wheel spin for the day's free turn or, once that is used, for a watched ad.
 */
#include "game/wheel/WheelSpinButton.h"

#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/wheel/WheelSpinCost.h"
#include "game/wheel/spinner.h"

namespace game {
namespace {

void setCaption(const engine::Handle<engine::Label>& caption, const char* text) {
    if (engine::Label* label = caption.get()) label->text = text;
}

}  // namespace

void WheelSpinButton::onEnable() {
    setCaption(caption, wheelSpinCost::freeSpinWaits(world()) ? kFreeCaption : kVideoCaption);
}

void WheelSpinButton::press() {
    GlobalFunctions::playButtonClick(world());
    spinner* spin = wheel.get();
    if (!spin) return;
    if (wheelSpinCost::freeSpinWaits(world())) {
        // Taken before the spin starts, so another press the same day goes on to the ad.
        wheelSpinCost::takeFreeSpin(world());
        spin->Reset();
        return;
    }
    AdsManager* ads = AdsManager::instance.get();
    // The callback keeps the handle and looks the wheel up again, since it may be gone when the ad
    // ends.
    const bool shown = ads && ads->showRewardedInterstitial([target = wheel](bool watched) {
        if (spinner* s = target.get(); s && watched) s->Reset();
    });
    if (!shown) setCaption(caption, kNoVideoCaption);
}

}  // namespace game
