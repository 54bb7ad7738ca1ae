#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/FullScreenAd.h"
#include "support/TestSprites.h"

namespace testing_support {

// A world with our ad network installed, drawing with the game's own art (so a picture name
// that does not exist is an error line), and a log that must stay free of errors.
class AdNetworkFixture : public testing::Test {
protected:
    static constexpr const char* kCard = "AdNetwork/SponsorCard";
    static constexpr const char* kCloseButton = "AdNetwork/SponsorCard/btn-close";

    engine::World world;
    engine::HeadlessRunner run{world};
    platform::ads::AdNetwork* network = nullptr;  // owned by the world, which outlives the test

    AdNetworkFixture() {
        engine::log().clear();
        useGameSprites(world);
        network = &platform::ads::AdNetwork::install(world, {});
        run.frames(1);
    }

    void TearDown() override {
        for (const engine::LogEntry& entry : engine::log().entries()) {
            if (entry.level == engine::LogLevel::Error)
                ADD_FAILURE() << "error line: " << entry.text;
        }
    }

    void answers(std::function<void(platform::ads::AdNetworkSettings&)> change) {
        platform::ads::AdNetworkSettings settings = network->settings();
        change(settings);
        network->setSettings(settings);
    }

    // Lets one answer of the network arrive: its latency and a frame more.
    void awaitAnswer() { run.seconds(network->settings().latencySeconds + 2 * run.frameSeconds()); }

    bool cardOnScreen() const { return world.find(kCard) != nullptr; }

    // The answer to one load, shared with the callback that fills it.
    template <class Ad>
    struct LoadAnswer {
        std::shared_ptr<Ad> ad;
        std::optional<platform::ads::AdError> error;
        int answers = 0;
    };

    template <class Ad>
    std::shared_ptr<LoadAnswer<Ad>> requestAd(std::string unitId = "unit-test") {
        auto answer = std::make_shared<LoadAnswer<Ad>>();
        Ad::load(*network, std::move(unitId),
                 [answer](std::shared_ptr<Ad> ad, const std::optional<platform::ads::AdError>& e) {
                     answer->ad = std::move(ad);
                     answer->error = e;
                     ++answer->answers;
                 });
        return answer;
    }

    // Loads and waits for the answer, which must be an ad.
    template <class Ad>
    std::shared_ptr<Ad> loaded() {
        auto answer = requestAd<Ad>();
        awaitAnswer();
        EXPECT_EQ(answer->answers, 1);
        EXPECT_FALSE(answer->error) << answer->error->message;
        return answer->ad;
    }
};

// What a full-screen ad told, in order: "opened", "earned", "closed", "failed: <message>".
struct AdEvents {
    std::shared_ptr<std::vector<std::string>> seen = std::make_shared<std::vector<std::string>>();

    void watch(platform::ads::FullScreenAd& ad) const {
        ad.events.opened = [seen = seen] { seen->push_back("opened"); };
        ad.events.closed = [seen = seen] { seen->push_back("closed"); };
        ad.events.failedToOpen = [seen = seen](const platform::ads::AdError& error) {
            seen->push_back("failed: " + error.message);
        };
    }
    std::function<void()> earned() const {
        return [seen = seen] { seen->push_back("earned"); };
    }
    const std::vector<std::string>& operator*() const { return *seen; }
};

}  // namespace testing_support
