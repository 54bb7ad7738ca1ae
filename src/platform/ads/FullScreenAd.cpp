/*
 * Carries a full-screen ad from request to close. request turns the network's answer into a Served
 * record, present moves the ad from Loaded to Showing and opens a card or pays without one, and
 * end makes it Done and reports the reward and the close. Events go through tellLater or the
 * card's callback, and both drop them once the ad is gone or destroyed.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

void FullScreenAd::request(AdNetwork& network, std::string unitId, bool needsCard,
                           std::function<void(Served)> onServed,
                           std::function<void(const AdError&)> onFailed) {
    const AdNetworkSettings settings = network.settings();
    network.answerLater([&network, settings, needsCard, unitId = std::move(unitId),
                         onServed = std::move(onServed), onFailed = std::move(onFailed)] {
        if (auto error = AdNetwork::refusal(settings, unitId, needsCard)) return onFailed(*error);
        // The turn to the next promotion is taken here, so refused requests use none up. The
        // sponsor card setting is stored with the ad: one loaded without a card stays that way
        // even if cards are switched on before it is shown.
        onServed(Served{network.handleAs<AdNetwork>(), unitId, network.nextContent(),
                        settings.sponsorCards});
    });
}

std::string FullScreenAd::responseInfo() const {
    std::string info = "Brasova house ad for unit \"" + served_.unitId + "\": ";
    if (!served_.withCard) return info + "no card, paid at once";
    return info + "sponsor card \"" + served_.content.key + "\"";
}

bool FullScreenAd::canShow() const {
    return state_ == State::Loaded && !destroyed_ && served_.network;
}

void FullScreenAd::destroy() {
    // Set before the card is dismissed, so whatever the card reports from here on is ignored by
    // the check in its callback.
    destroyed_ = true;
    if (SponsorCard* card = card_.get()) card->dismiss();
}

void FullScreenAd::present(SponsorCard::Kind kind, std::function<void()> onEarned) {
    AdNetwork* network = served_.network.get();
    if (!network) {
        // Nothing is left to answer later: the owner hears it now.
        if (events.failedToOpen) events.failedToOpen(AdError{"the ad network is gone"});
        return;
    }
    if (destroyed_) return;  // a destroyed ad tells nothing
    if (state_ != State::Loaded) {
        tellLater(*network, [](FullScreenAd& ad) {
            if (ad.events.failedToOpen) ad.events.failedToOpen(AdError{"the ad was shown already"});
        });
        return;
    }
    // Read when the ad is shown, unlike the card setting, which was fixed at load. The failure
    // uses the ad up: it goes straight to Done and cannot be tried again.
    if (network->settings().failToShow) {
        state_ = State::Done;
        tellLater(*network, [](FullScreenAd& ad) {
            if (ad.events.failedToOpen) {
                ad.events.failedToOpen(AdError{"the sponsor card could not be shown"});
            }
        });
        return;
    }
    // Changes at once although opened is told later, so a second show before the next update
    // already takes the "shown already" path.
    state_ = State::Showing;
    tellLater(*network, [](FullScreenAd& ad) {
        if (ad.events.opened) ad.events.opened();
    });
    if (!served_.withCard) {
        // Queued after opened with the same zero delay. Both fall due together and the network's
        // order numbers keep them apart, so the owner hears opened, then the reward, then closed.
        tellLater(*network, [onEarned](FullScreenAd& ad) { ad.end(true, onEarned); });
        return;
    }
    // The card gets a weak pointer, so a card on screen does not keep alive an ad its owner has
    // let go.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    card_ = SponsorCard::open(network->gameObject(), served_.content, kind,
                              [weak, onEarned](bool watchedToEnd) {
                                  auto ad = weak.lock();
                                  if (ad && !ad->destroyed_) ad->end(watchedToEnd, onEarned);
                              })
                .handleAs<SponsorCard>();
}

void FullScreenAd::tellLater(AdNetwork& network, std::function<void(FullScreenAd&)> tell) {
    network.answerAfter(0.0, [weak = weak_from_this(), tell = std::move(tell)] {
        auto ad = weak.lock();
        if (ad && !ad->destroyed_) tell(*ad);
    });
}

void FullScreenAd::end(bool watchedToEnd, const std::function<void()>& onEarned) {
    // Done is set first, so callbacks already see isShowing as false. Callers hold a locked shared
    // pointer, which keeps the ad valid even if a callback drops the owner's last reference.
    state_ = State::Done;
    if (watchedToEnd && onEarned) onEarned();
    if (events.closed) events.closed();
}

}  // namespace platform::ads
