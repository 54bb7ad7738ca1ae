/*
 * Keeps one consent status and derives from it whether a form can be offered and whether ads may
 * be requested. The status starts as unknown and changes in two ways: an update answered through
 * the network's queue, or consent recorded by the form.
 */
#include "platform/ads/ConsentInformation.h"

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

std::string_view toString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "unknown";
        case ConsentStatus::Required:
            return "required";
        case ConsentStatus::NotRequired:
            return "not required";
        case ConsentStatus::Obtained:
            return "obtained";
    }
    return "unknown";
}

// Our cards use nothing about the player, so the age tag changes no answer.
void ConsentInformation::requestUpdate(ConsentRequestParameters /*parameters*/,
                                       UpdateCallback onUpdated) {
    // Taken when the update is asked for, so later changes to the settings affect the next update
    // and not this one.
    const AdNetworkSettings settings = network_.settings();
    network_.answerLater([this, settings, onUpdated = std::move(onUpdated)] {
        // A failed update leaves the status untouched, so an earlier result stays in force.
        if (settings.consentFails) {
            onUpdated(AdError{"the consent information could not be updated"});
            return;
        }
        // A consent already given stays given.
        if (status_ != ConsentStatus::Obtained) {
            status_ =
                settings.consentRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        onUpdated(std::nullopt);
    });
}

bool ConsentInformation::isFormAvailable() const {
    return status_ == ConsentStatus::Required || status_ == ConsentStatus::Obtained;
}

// Required allows the form but no ads, NotRequired allows ads but no form, Obtained allows both
// and Unknown neither.
bool ConsentInformation::canRequestAds() const {
    return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

}  // namespace platform::ads
