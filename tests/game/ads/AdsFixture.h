#pragma once

#include <string>

#include "engine/Log.h"
#include "game/ads/AdsManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/SponsorCard.h"
#include "support/SceneTest.h"

namespace testing_support {

// The game's scenes with our ad network answering from `settings` and the ad manager
// started over it. Nothing is loaded until the test lets the answers come.
class AdsFixture : public SceneTest {
protected:
    static constexpr const char* kCard = "AdNetwork/SponsorCard";
    static constexpr const char* kCloseCard = "AdNetwork/SponsorCard/btn-close";

    platform::ads::AdNetwork* network = nullptr;  // owned by the world
    game::AdsManager* ads = nullptr;              // owned by the world

    void startAds(platform::ads::AdNetworkSettings settings = {}) {
        network = &platform::ads::AdNetwork::install(world, settings);
        game::AdsManager::install(world);
        run.frames(2);
        ads = game::AdsManager::instance.get();
        ASSERT_NE(ads, nullptr);
    }

    // One round of the network's answers: its latency and a frame more.
    void awaitAnswer() { run.seconds(network->settings().latencySeconds + 2 * run.frameSeconds()); }
    // Consent, then the loads it lets through.
    void awaitLoads() {
        awaitAnswer();
        awaitAnswer();
    }

    bool cardOnScreen() const { return world.find(kCard) != nullptr; }
    // Lets a card's countdown run out.
    void watchCard() { run.seconds(platform::ads::SponsorCard::kRewardingSeconds + 0.5); }
    std::size_t logged(std::string_view line) const { return engine::log().count(line); }
};

}  // namespace testing_support
