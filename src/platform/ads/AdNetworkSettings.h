#pragma once

namespace platform::ads {

// How our stand-in ad network answers. Nothing goes over a network: every answer is made up
// here from these values, so tests and players alike get the same behaviour from the same
// record.
struct AdNetworkSettings {
    // Requests are answered with an ad; off, every load answers "no fill".
    bool fill = true;
    // Unscaled seconds before each answer (loads, consent, initialisation).
    double latencySeconds = 0.5;
    // Showing a loaded full-screen ad fails to open.
    bool failToShow = false;
    // The consent status the update answers: "required" when on, "not required" when off.
    bool consentRequired = false;
    // The consent information update answers an error.
    bool consentFails = false;
    // Our sponsor cards. Off: interstitial, app-open, banner and native requests answer
    // "no fill", and rewarded formats still load but pay at once when shown, without a card.
    bool sponsorCards = true;

    bool operator==(const AdNetworkSettings&) const = default;
};

}  // namespace platform::ads
