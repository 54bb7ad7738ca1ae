#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ads/AdNetworkSettings.h"

namespace game {

// The addresses and identifiers the game hands to the outside world: links it opens, store
// product ids and ad unit ids, and how our own ad network answers. They are authored in
// data/settings.json, grouped by kind.
struct TextSettings {
    static constexpr std::string_view fileName = "settings.json";
    static constexpr std::string_view adNetworkGroup = "adNetwork";
    // Longest answer delay accepted, so that a slip of the pen cannot hold a scene change.
    static constexpr double kMaxAdLatencySeconds = 10.0;

    // "links"
    std::string EMAIL_LINK;
    std::string RATING_LINK;
    std::string FB_LINK;
    std::string FB_GAME_SHARE_LINK;
    std::string PRIVACY_POLICY_LINK;
    std::string AD_PROVIDER_TERMS_LINK;

    // "products": the store product id of each pack.
    std::string IAP_GEMS1;
    std::string IAP_GEMS2;
    std::string IAP_GEMS3;
    std::string IAP_COINS1;
    std::string IAP_COINS2;
    std::string IAP_COINS3;
    std::string IAP_KITCHEN_PACK;
    std::string IAP_RESTAURANT_PACK;
    std::string IAP_MEGACHEF_PACK;
    std::string IAP_BEGINNER_PACK;
    std::string IAP_SOUSCHEF_PACK;
    std::string IAP_WEEKEND_PACK;
    std::string IAP_MASTER_CHEF;
    std::string IAP_CHEF_FOR_LIFE;
    std::string IAP_FORTUNE_WHEEL;

    // "adUnits"
    std::string androidAdUnitIdBanner;
    std::string androidEcpmAdId;  // interstitial
    std::string androidRewarded;
    std::string androidRewardedInterstitial;
    std::string androidAppOpen;
    std::string androidNativeId;

    // "adNetwork": every field required, latencySeconds within 0..kMaxAdLatencySeconds.
    platform::ads::AdNetworkSettings adNetwork;

    // Where one setting sits in the file: settings.json[group][key].
    struct Field {
        std::string_view group;
        std::string_view key;
        std::string TextSettings::*member;
    };
    static std::span<const Field> fields();

    // Reads every field; each of `fields()` must be a non-empty string. On failure returns nothing
    // and sets `error` to a line naming the file and the offending field.
    static std::optional<TextSettings> load(const std::filesystem::path& path, std::string& error);

    bool operator==(const TextSettings&) const = default;
};

}  // namespace game
