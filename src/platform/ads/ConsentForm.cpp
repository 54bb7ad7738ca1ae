/*
 * Offers a privacy card once the network's consent information says a form is available, and
 * passes the player's choice back to it. load hands out the form through the network's queue, show
 * draws the card with two buttons, and both buttons end in answer, which records consent if given,
 * removes the card and tells the caller. card_ marks whether a card is up.
 */
#include "platform/ads/ConsentForm.h"

#include "engine/core/World.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/SponsorArt.h"

namespace platform::ads {
namespace {

constexpr const char* kPromise =
    "Brasova shows only its own sponsor cards, about the game's own kitchens and restaurants. "
    "Nothing about you is collected, stored or shared, and nothing leaves this device.";

}  // namespace

void ConsentForm::load(AdNetwork& network, LoadCallback done) {
    // Holding the network by reference works because the answer waits in that network's own queue
    // and runs from its update. Availability is checked then, so an update answered during the
    // latency counts.
    network.answerLater([&network, done = std::move(done)] {
        if (!network.consent().isFormAvailable()) {
            return done(nullptr, AdError{"no consent form is needed"});
        }
        done(std::make_shared<ConsentForm>(network.handleAs<AdNetwork>()), std::nullopt);
    });
}

void ConsentForm::show(DismissCallback onDismissed) {
    AdNetwork* network = network_.get();
    if (!network) return onDismissed(AdError{"the ad network is gone"});
    if (isShowing()) {
        // Sent through the queue with no delay, so this error arrives from the network's next
        // update and not inside show. The card already up keeps its own callback.
        return network->answerAfter(0.0, [onDismissed = std::move(onDismissed)] {
            onDismissed(AdError{"the consent form is on screen already"});
        });
    }
    engine::GameObject& card =
        art::fullScreenCard(network->gameObject(), kObjectName, "Your privacy", {1100, 700}, 20);
    art::text(card, "Promise", kPromise, 42, {0, -30}, {880, 280});
    // The form lives while its card is up, also when its owner let go of it.
    art::button(card, kLaterButton, "UI/button_orange", "Not now", {-200, 230}, {360, 120},
                [self = shared_from_this(), onDismissed] { self->answer(onDismissed, false); });
    art::button(card, kAgreeButton, "UI/button_green", "OK", {200, 230}, {360, 120},
                [self = shared_from_this(), onDismissed] { self->answer(onDismissed, true); });
    card_ = card.handle();
}

void ConsentForm::answer(const DismissCallback& onDismissed, bool consents) {
    if (card_.expired()) return;  // answered already this frame
    // Consent is recorded before onDismissed runs, so the callback already sees canRequestAds
    // return true. "Not now" leaves the status as it was.
    if (AdNetwork* network = network_.get(); network && consents) {
        network->consent().recordConsent();
    }
    if (engine::GameObject* card = card_.get()) card->world().destroy(*card);
    // Cleared before the callback, so isShowing is false by then and the callback can show the
    // form again.
    card_.reset();
    onDismissed(std::nullopt);
}

}  // namespace platform::ads
