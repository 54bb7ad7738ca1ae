#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/ads/NativeAd.h"

namespace game {

class AdsManager;

// A screen that draws a native ad in its own panel, hidden until an ad is filled in. The ad
// is drawn in the frame after it arrives, and the panel is shown before its parts are tied
// to the ad, since the network checks that each part is really on screen.
class NativeAdScreen : public engine::Component {
public:
    static constexpr const char* kPanel = "NativeAdPanel";

    engine::Handle<engine::GameObject> adNativePanel;
    engine::Handle<engine::RawImage> adIcon;
    engine::Handle<engine::RawImage> adChoices;
    engine::Handle<engine::Label> adHeadline;
    engine::Handle<engine::Label> adCallToAction;
    engine::Handle<engine::Label> adAdvertiser;
    // The ad manager found when the screen was made, or none.
    engine::Handle<AdsManager> adsManager;
    std::shared_ptr<platform::ads::NativeAd> nativeAd;
    // A new ad is waiting to be drawn.
    bool nativeAdLoaded = false;

    // Draws the panel under `parent`, centred at `centre`, into `screen`'s fields.
    static engine::GameObject& buildPanel(engine::GameObject& parent, NativeAdScreen& screen,
                                          engine::Vec2 centre);

    // The answer to the screen's request: an ad, or none.
    void adArrived(std::shared_ptr<platform::ads::NativeAd> ad);
    // Takes the ad off the screen before a full-screen ad.
    virtual void HideNativeAd() = 0;

protected:
    void awake() override;
    void update() override;
    void hidePanel();

private:
    void drawAd(const platform::ads::NativeAd& ad);
};

}  // namespace game
