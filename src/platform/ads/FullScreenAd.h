#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "platform/ads/AdError.h"
#include "platform/ads/SponsorCard.h"
#include "platform/ads/SponsorContent.h"

namespace platform::ads {

class AdNetwork;

// What a full-screen ad tells its owner while it shows. Each is called at most once per
// show, from the main loop, never from inside the call that caused it (except a show
// failing because the network itself is gone, which nothing is left to answer later).
struct FullScreenEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const AdError&)> failedToOpen;
};

// The answer to a load: an ad, or an error and no ad.
template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad>, const std::optional<AdError>&)>;

// A loaded full-screen ad, shown at most once: loaded → showing → done. Its owner keeps it
// as a shared pointer; what is on screen and every pending event refer to it weakly.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    // What the network served: made by the network only.
    struct Served {
        engine::Handle<AdNetwork> network;
        std::string unitId;
        SponsorContent content;
        bool withCard = true;
    };

    explicit FullScreenAd(Served served) : served_(std::move(served)) {}
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
    virtual ~FullScreenAd() = default;

    FullScreenEvents events;

    const std::string& unitId() const { return served_.unitId; }
    // Who served the ad and what it shows, for the developer log.
    std::string responseInfo() const;
    // Loaded, not shown yet, not destroyed, and its network is still there.
    bool canShow() const;
    bool isShowing() const { return state_ == State::Showing && !destroyed_; }
    // Gives the ad up: a card on screen goes at once, and it tells no event any more, also
    // when shown again.
    void destroy();

protected:
    // Answers `done` after the network's latency. A format that `needsCard` answers "no
    // fill" while sponsor cards are off.
    template <class Ad>
    static void loadAs(AdNetwork& network, std::string unitId, bool needsCard,
                       LoadCallback<Ad> done) {
        request(
            network, std::move(unitId), needsCard,
            [done](Served served) { done(std::make_shared<Ad>(std::move(served)), {}); },
            [done](const AdError& error) { done(nullptr, error); });
    }

    // Opens the ad: its card (of `kind`), or with sponsor cards off no card at all, opened,
    // paid and closed in the next frame. `onEarned` (may be empty) is called once, when the
    // ad was watched to the end, before `closed`.
    void present(SponsorCard::Kind kind, std::function<void()> onEarned);
    bool withCard() const { return served_.withCard; }

private:
    enum class State { Loaded, Showing, Done };

    static void request(AdNetwork& network, std::string unitId, bool needsCard,
                        std::function<void(Served)> onServed,
                        std::function<void(const AdError&)> onFailed);
    // Tells the events on the network's next answer, unless the ad is destroyed by then.
    void tellLater(AdNetwork& network, std::function<void(FullScreenAd&)> tell);
    void end(bool watchedToEnd, const std::function<void()>& onEarned);

    Served served_;
    State state_ = State::Loaded;
    bool destroyed_ = false;
    engine::Handle<SponsorCard> card_;
};

}  // namespace platform::ads
