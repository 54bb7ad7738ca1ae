#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/ads/AdError.h"

namespace platform::ads {

class AdNetwork;

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// "unknown", "required", "not required", "obtained".
std::string_view toString(ConsentStatus status);

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// The player's consent as the network knows it: "unknown" until the first update answers.
class ConsentInformation {
public:
    using UpdateCallback = std::function<void(const std::optional<AdError>&)>;

    explicit ConsentInformation(AdNetwork& network) : network_(network) {}

    // Asks for the current status; `onUpdated` gets an error or nothing once it is known.
    void requestUpdate(ConsentRequestParameters parameters, UpdateCallback onUpdated);

    ConsentStatus status() const { return status_; }
    // A form exists to ask with once the update has found consent required (or given).
    bool isFormAvailable() const;
    // Whether ads may be requested: after consent was given or found not to be needed.
    bool canRequestAds() const;

    // The consent form's answer.
    void recordConsent() { status_ = ConsentStatus::Obtained; }

private:
    AdNetwork& network_;
    ConsentStatus status_ = ConsentStatus::Unknown;
};

}  // namespace platform::ads
