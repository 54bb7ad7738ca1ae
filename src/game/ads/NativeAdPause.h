#pragma once

#include "engine/core/Handle.h"
#include "game/ads/NativeAdScreen.h"

namespace game {

// The pause popup's native ad: asked for when the popup first opens. Once hidden for a
// full-screen ad it is gone for good, until the popup is made anew.
class NativeAdPause : public NativeAdScreen {
public:
    // The screen alive now, or none.
    static inline engine::Handle<NativeAdPause> instance;

    void HideNativeAd() override;

protected:
    void awake() override;
    void start() override;
};

}  // namespace game
