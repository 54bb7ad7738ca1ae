/*
 * Asks the network for a promotion and, when the answer comes, builds it as a strip of panels,
 * pictures and texts under the network's own object. Loading again swaps the strip for a new one.
 * destroy is final: it removes the strip and makes answers still in the queue do nothing.
 */
#include "platform/ads/BannerView.h"

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/SponsorArt.h"

namespace platform::ads {

std::shared_ptr<BannerView> BannerView::createAtTop(AdNetwork& network, std::string unitId) {
    return std::make_shared<BannerView>(network.handleAs<AdNetwork>(), std::move(unitId));
}

void BannerView::load() {
    AdNetwork* network = network_.get();
    if (!network) {
        if (onFailedToLoad) onFailedToLoad(AdError{"the ad network is gone"});
        return;
    }
    // Copied now, so settings changed during the latency do not alter the answer to this request.
    const AdNetworkSettings settings = network->settings();
    network->answerLater([weak = weak_from_this(), settings] {
        auto banner = weak.lock();
        // The weak pointer lets the owner drop the banner while an answer is queued; the flag
        // covers a banner that is still owned but was destroyed.
        if (!banner || banner->destroyed_) return;
        if (auto error = AdNetwork::refusal(settings, banner->unitId_, true)) {
            if (banner->onFailedToLoad) banner->onFailedToLoad(*error);
            return;
        }
        // Answers run inside the network, so it is there.
        banner->draw(*banner->network_.get());
        if (banner->onLoaded) banner->onLoaded();
    });
}

void BannerView::destroy() {
    destroyed_ = true;
    // The strip hangs under the network's object and can go before the banner does, so the handle
    // is resolved first.
    if (engine::GameObject* strip = strip_.get()) strip->world().destroy(*strip);
    strip_.reset();
}

void BannerView::draw(AdNetwork& network) {
    if (engine::GameObject* old = strip_.get()) old->world().destroy(*old);
    const SponsorContent& content = network.nextContent();
    // Y grows downwards from the canvas centre. With a height of 150 the centre lies 75 + 8 = 83
    // below the canvas top, which leaves a gap of 8 above the strip.
    const float top = -engine::space::kCanvasHeight * 0.5f + kSize.y * 0.5f + 8.0f;
    engine::GameObject& strip = art::node(network.gameObject(), kObjectName, {0, top}, kSize);
    art::panel(strip, "Frame", art::kCaramel, {0, 0}, kSize, 28);
    art::panel(strip, "Card", art::kPaper, {0, 0}, kSize - engine::Vec2{16, 16}, 22);
    art::picture(strip, "Picture", content.picture, {-kSize.x * 0.5f + 90, 0}, {120, 120});
    art::text(strip, "Headline", content.headline, 40, {30, 0}, {640, 120});
    art::picture(strip, "Sponsor", "UI/icon_sponsor", {kSize.x * 0.5f - 60, -30}, {56, 56});
    art::text(strip, "Mark", "Sponsor", 22, {kSize.x * 0.5f - 60, 28}, {110, 30});
    strip_ = strip.handle();
}

}  // namespace platform::ads
