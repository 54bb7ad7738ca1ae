#pragma once

#include <optional>
#include <string_view>

namespace game {

// Which upgrades the campaign's player buys on the upgrade screens the map opens after each
// won level. Whatever it buys, it buys only what the wallet covers, the cheapest first.
enum class UpgradePolicy {
    Balanced,  // kitchen and interior alike
    Kitchen,   // only the kitchen's appliances
    None,      // nothing: the baseline a player who never upgrades meets
};

std::optional<UpgradePolicy> upgradePolicyNamed(std::string_view name);
std::string_view nameOf(UpgradePolicy policy);

}  // namespace game
