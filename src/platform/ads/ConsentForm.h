#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "platform/ads/AdError.h"

namespace platform::ads {

class AdNetwork;

// The consent form: one card telling the player in plain words what our ads do (nothing
// about them is collected or shared), with a button that gives consent and one that puts the
// answer off (consent stays required).
class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
public:
    static constexpr const char* kObjectName = "ConsentForm";
    static constexpr const char* kAgreeButton = "btn-agree";
    static constexpr const char* kLaterButton = "btn-later";

    using LoadCallback =
        std::function<void(std::shared_ptr<ConsentForm>, const std::optional<AdError>&)>;
    using DismissCallback = std::function<void(const std::optional<AdError>&)>;

    explicit ConsentForm(engine::Handle<AdNetwork> network) : network_(std::move(network)) {}

    // Answers after the network's latency; an error while no form is available (the
    // update has not found consent required).
    static void load(AdNetwork& network, LoadCallback done);

    // Draws the form over every scene; `onDismissed` is told once the player has answered,
    // or with an error when the form is on screen already or its network is gone.
    void show(DismissCallback onDismissed);
    bool isShowing() const { return static_cast<bool>(card_); }

private:
    void answer(const DismissCallback& onDismissed, bool consents);

    engine::Handle<AdNetwork> network_;
    engine::Handle<engine::GameObject> card_;
};

}  // namespace platform::ads
