#pragma once

namespace engine {
class World;
}

namespace game::shop {

// No store exists in this version: every buy button of the shop and the offers answers with
// this notice instead of taking or granting anything.
inline constexpr const char* kPurchaseNotice = "Game/PurchaseNotice";
inline constexpr const char* kNoStoreMessage = "Purchases are not available in this version";

// The buy buttons' answer: the click, then the notice over the popup.
void showPurchaseNotice(engine::World& world);

}  // namespace game::shop
