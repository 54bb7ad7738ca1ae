/*
 * Answers a buy button with the click sound, then opens the notice popup.
 */
#include "game/shop/PurchaseNotice.h"

#include "game/progress/GlobalFunctions.h"

namespace game::shop {

void showPurchaseNotice(engine::World& world) {
    GlobalFunctions::playButtonClick(world);
    GlobalFunctions::openPopup(world, kPurchaseNotice);
}

}  // namespace game::shop
