#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/ads/SponsorContent.h"

namespace engine {
class World;
}

namespace platform::ads {

// Our own ad network: it answers every request itself, after the settings' latency, from
// the settings' answers, and shows only the game's own promotions. It makes no network
// request, keeps no identifier and tracks nobody. It sits on a persistent root object, under
// which its cards and banner are drawn, over every scene.
class AdNetwork : public engine::Component {
public:
    static constexpr const char* kObjectName = "AdNetwork";

    // Makes the network's persistent object.
    static AdNetwork& install(engine::World& world, AdNetworkSettings settings);

    const AdNetworkSettings& settings() const { return settings_; }
    void setSettings(AdNetworkSettings settings) { settings_ = settings; }

    // Starts the network; `onComplete` is called once it is ready. Loads may be asked for
    // before that.
    void initialize(std::function<void()> onComplete);
    bool isInitialized() const { return initialized_; }

    ConsentInformation& consent() { return consent_; }
    const ConsentInformation& consent() const { return consent_; }

    // Calls `answer` after `seconds` of unscaled time, so that answers keep coming while
    // the game is paused. Answers due in the same frame run in the order they were asked
    // for; an answer asked for while answers run waits for the next frame.
    void answerAfter(double seconds, std::function<void()> answer);
    // After the settings' latency.
    void answerLater(std::function<void()> answer) {
        answerAfter(settings_.latencySeconds, std::move(answer));
    }

    // Why a request for `unitId` gets no ad under `settings`, or nothing when it is filled.
    // A format that `needsCard` gets none while sponsor cards are off.
    static std::optional<AdError> refusal(const AdNetworkSettings& settings,
                                          std::string_view unitId, bool needsCard);

    // The promotion for the next card, banner or native ad, in turn.
    const SponsorContent& nextContent() { return sponsorContent(contentTurn_++); }

protected:
    void update() override;

private:
    struct PendingAnswer {
        double due;
        std::uint64_t order;
        std::function<void()> answer;
    };

    AdNetworkSettings settings_;
    ConsentInformation consent_{*this};
    std::vector<PendingAnswer> pending_;
    std::uint64_t nextOrder_ = 0;
    std::size_t contentTurn_ = 0;
    bool initialized_ = false;
};

}  // namespace platform::ads
