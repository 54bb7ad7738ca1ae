#pragma once

#include <functional>
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

// A full-screen ad that pays nothing: its card closes after its countdown or on the close
// button. With sponsor cards off these formats answer every load with "no fill".
class PlainAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    void show() { present(SponsorCard::Kind::Plain, {}); }
};

class InterstitialAd final : public PlainAd {
public:
    using PlainAd::PlainAd;
    static void load(AdNetwork& network, std::string unitId, LoadCallback<InterstitialAd> done) {
        loadAs<InterstitialAd>(network, std::move(unitId), true, std::move(done));
    }
};

// Shown when the game comes back to the foreground.
class AppOpenAd final : public PlainAd {
public:
    using PlainAd::PlainAd;
    static void load(AdNetwork& network, std::string unitId, LoadCallback<AppOpenAd> done) {
        loadAs<AppOpenAd>(network, std::move(unitId), true, std::move(done));
    }
};

// A full-screen ad that pays for being watched to the end. With sponsor cards off it still
// loads, and showing it pays at once: it opens, calls the reward callback and closes in the
// next frame, with no card.
class RewardingAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    // `onEarned` is called once, when the card was watched to the end (or at once, see
    // paysAtOnce), and never for a card closed early.
    void show(std::function<void()> onEarned) {
        present(SponsorCard::Kind::Rewarding, std::move(onEarned));
    }
    // Sponsor cards are off: showing pays without a card.
    bool paysAtOnce() const { return !withCard(); }
};

class RewardedAd final : public RewardingAd {
public:
    using RewardingAd::RewardingAd;
    static void load(AdNetwork& network, std::string unitId, LoadCallback<RewardedAd> done) {
        loadAs<RewardedAd>(network, std::move(unitId), false, std::move(done));
    }
};

class RewardedInterstitialAd final : public RewardingAd {
public:
    using RewardingAd::RewardingAd;
    static void load(AdNetwork& network, std::string unitId,
                     LoadCallback<RewardedInterstitialAd> done) {
        loadAs<RewardedInterstitialAd>(network, std::move(unitId), false, std::move(done));
    }
};

}  // namespace platform::ads
