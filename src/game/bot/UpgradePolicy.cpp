/*
 * Converts upgrade policies to and from their names through one table searched both ways, so a new
 * policy needs a row here.
 */
#include "game/bot/UpgradePolicy.h"

#include <array>
#include <utility>

namespace game {
namespace {

constexpr std::array<std::pair<std::string_view, UpgradePolicy>, 3> kNames{{
    {"balanced", UpgradePolicy::Balanced},
    {"kitchen", UpgradePolicy::Kitchen},
    {"none", UpgradePolicy::None},
}};

}  // namespace

// Matching is exact, case included; an unknown name gives nullopt.
std::optional<UpgradePolicy> upgradePolicyNamed(std::string_view name) {
    for (const auto& [text, policy] : kNames) {
        if (text == name) return policy;
    }
    return std::nullopt;
}

std::string_view nameOf(UpgradePolicy policy) {
    for (const auto& [text, named] : kNames) {
        if (named == policy) return text;
    }
    // Reached only by a value without a row.
    return {};
}

}  // namespace game
