/*
 * Supplies promotions for screens that draw them in their own layout. The loader queues a request
 * with the network and answers with a NativeAd holding the next promotion, or with an error. The
 * screen then passes each object it drew to registerPart, which checks its kind of component and
 * stores nothing.
 */
#include "platform/ads/NativeAd.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/ads/AdNetwork.h"

namespace platform::ads {

bool NativeAd::registerPart(NativeAdPart part, engine::GameObject& object) const {
    if (object.isDestroyed() || !object.activeInHierarchy()) return false;
    switch (part) {
        case NativeAdPart::Icon:
        case NativeAdPart::AdChoices:
            // Either picture component will do for the icon and the logo, while the text parts
            // below need a Label.
            return object.getComponent<engine::Image>() || object.getComponent<engine::RawImage>();
        case NativeAdPart::Headline:
        case NativeAdPart::CallToAction:
        case NativeAdPart::Advertiser:
            return object.getComponent<engine::Label>() != nullptr;
    }
    return false;
}

NativeAdLoader::NativeAdLoader(AdNetwork& network, std::string unitId)
    : network_(network.handleAs<AdNetwork>()), unitId_(std::move(unitId)) {}

void NativeAdLoader::load() {
    AdNetwork* network = network_.get();
    if (!network) {
        if (onFailedToLoad) onFailedToLoad(AdError{"the ad network is gone"});
        return;
    }
    const AdNetworkSettings settings = network->settings();
    // Everything the answer needs is copied in and the loader itself is not captured. The plain
    // network pointer holds because the answer sits in that network's own queue.
    network->answerLater(
        [network, settings, unitId = unitId_, onLoaded = onLoaded, onFailed = onFailedToLoad] {
            if (auto error = AdNetwork::refusal(settings, unitId, true)) {
                if (onFailed) onFailed(*error);
                return;
            }
            if (onLoaded) onLoaded(std::make_shared<NativeAd>(network->nextContent()));
        });
}

}  // namespace platform::ads
