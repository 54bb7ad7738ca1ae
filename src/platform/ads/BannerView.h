#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "platform/ads/AdError.h"

namespace platform::ads {

class AdNetwork;

// A strip of our own promotion at the top of the screen, over every scene.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static constexpr const char* kObjectName = "TopBanner";
    // The standard banner's place: centred at the top of the canvas.
    static constexpr engine::Vec2 kSize{960, 150};

    BannerView(engine::Handle<AdNetwork> network, std::string unitId)
        : network_(std::move(network)), unitId_(std::move(unitId)) {}
    static std::shared_ptr<BannerView> createAtTop(AdNetwork& network, std::string unitId);

    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;

    // Draws the banner when the network answers with one (replacing what it showed).
    void load();
    // Takes the banner away; an answer still on its way draws nothing.
    void destroy();
    bool isShowing() const { return static_cast<bool>(strip_); }

private:
    void draw(AdNetwork& network);

    engine::Handle<AdNetwork> network_;
    std::string unitId_;
    engine::Handle<engine::GameObject> strip_;
    bool destroyed_ = false;
};

}  // namespace platform::ads
