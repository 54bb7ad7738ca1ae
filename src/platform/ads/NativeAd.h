#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "platform/ads/AdError.h"
#include "platform/ads/SponsorContent.h"

namespace engine {
class GameObject;
}

namespace platform::ads {

class AdNetwork;

enum class NativeAdPart { Icon, AdChoices, Headline, CallToAction, Advertiser };

// The parts of one of our promotions, for a screen to draw in its own layout.
class NativeAd {
public:
    static constexpr const char* kAdvertiser = "Brasova";
    static constexpr const char* kAdChoicesPicture = "UI/icon_sponsor";

    explicit NativeAd(SponsorContent content) : content_(std::move(content)) {}

    // Resource paths of the pictures.
    const std::string& iconPicture() const { return content_.picture; }
    std::string adChoicesPicture() const { return kAdChoicesPicture; }
    const std::string& headline() const { return content_.headline; }
    const std::string& callToAction() const { return content_.callToAction; }
    std::string advertiser() const { return kAdvertiser; }

    // Ties a drawn part to the ad. We count no clicks or impressions: registering only
    // checks that the part is really on screen as what it is (a picture for the icon and
    // the AdChoices logo, a label for the texts), and fails otherwise.
    bool registerPart(NativeAdPart part, engine::GameObject& object) const;

private:
    SponsorContent content_;
};

// Asks for native ads. The answer goes to the callbacks as they were set when `load` was
// called, also when the loader itself is gone by then.
class NativeAdLoader {
public:
    NativeAdLoader(AdNetwork& network, std::string unitId);

    std::function<void(std::shared_ptr<NativeAd>)> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;

    void load();

private:
    engine::Handle<AdNetwork> network_;
    std::string unitId_;
};

}  // namespace platform::ads
