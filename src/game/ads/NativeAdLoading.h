#pragma once

#include "engine/core/Handle.h"
#include "game/ads/NativeAdScreen.h"

namespace game {

// The loading screen's native ad. Its request is the one the loading screen's hold makes
// through the ad manager, so the next scene comes in a fixed time after its answer.
class NativeAdLoading : public NativeAdScreen {
public:
    // The screen alive now, or none.
    static inline engine::Handle<NativeAdLoading> instance;

    void HideNativeAd() override;

protected:
    void awake() override;
    void start() override;
};

}  // namespace game
