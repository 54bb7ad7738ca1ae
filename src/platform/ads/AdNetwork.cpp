/*
 * Queues answers with a due time in unscaled seconds instead of calling back at once. update takes
 * out those that have come due and runs them, so a callback comes from the frame loop, not from
 * inside the request that asked for it. pending_ and nextOrder_ are what asking and answering
 * share.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace platform::ads {

AdNetwork& AdNetwork::install(engine::World& world, AdNetworkSettings settings) {
    engine::GameObject& object = world.createObject(kObjectName);
    world.dontDestroyOnLoad(object);
    auto& network = object.addComponent<AdNetwork>();
    network.settings_ = settings;
    return network;
}

void AdNetwork::initialize(std::function<void()> onComplete) {
    answerLater([this, onComplete = std::move(onComplete)] {
        initialized_ = true;
        engine::log().info("AdNetwork: initialised (house sponsor cards only)");
        if (onComplete) onComplete();
    });
}

void AdNetwork::answerAfter(double seconds, std::function<void()> answer) {
    pending_.push_back(
        {world().time().unscaledTime() + std::max(0.0, seconds), nextOrder_++, std::move(answer)});
}

std::optional<AdError> AdNetwork::refusal(const AdNetworkSettings& settings,
                                          std::string_view unitId, bool needsCard) {
    if (unitId.empty()) return AdError{"no ad unit id was given"};
    if (!settings.fill) return AdError{"no fill"};
    if (needsCard && !settings.sponsorCards) return AdError{"no fill: sponsor cards are off"};
    return std::nullopt;
}

void AdNetwork::update() {
    const double now = world().time().unscaledTime();
    // Due answers leave pending_ before the first one runs, because an answer may call answerAfter
    // itself and grow that vector in the middle of the loop.
    std::vector<PendingAnswer> due;
    std::erase_if(pending_, [&](PendingAnswer& pending) {
        if (pending.due > now) return false;
        due.push_back(std::move(pending));
        return true;
    });
    std::ranges::sort(due, [](const PendingAnswer& a, const PendingAnswer& b) {
        // The sort is not stable, so equal times need the order number: two requests made at 10.0
        // with a latency of 0.5 are both due at 10.5 and run in the order they were queued.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (PendingAnswer& pending : due) pending.answer();
}

}  // namespace platform::ads
