/*
 * Fills an offer popup's labels from the amounts its concrete pack chose at construction. Each
 * pack class only hands its constants to the OfferPack base; start writes them to the labels once,
 * and the shared button methods close the popup or answer a purchase with the notice.
 */
#include "game/shop/OfferPacks.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/shop/PurchaseNotice.h"
#include "game/ui/PopupPresenter.h"

namespace game {
namespace {

using C = GameConstant;

}  // namespace

void OfferPack::start() {
    const auto write = [this](const LabelHandle& label, const char* name, std::string text) {
        if (engine::Label* shown = label.get()) {
            shown->text = std::move(text);
        } else {
            // A missing label is logged with its field name and object path, and the remaining
            // labels are still written.
            engine::log().error(std::string("OfferPack: no ") + name + " on " +
                                engine::pathOf(gameObject()));
        }
    };
    write(PriceCoins, "PriceCoins", std::to_string(contents_.coins));
    write(PriceGems, "PriceGems", std::to_string(contents_.gems));
    // Leaving here keeps packs without boosters from logging an error for each booster label they
    // do not have.
    if (contents_.boostersOfEach == 0) return;
    const std::string each = "X" + std::to_string(contents_.boostersOfEach);
    write(noBurnBoostTxt, "noBurnBoostTxt", each);
    write(profitBoostTxt, "profitBoostTxt", each);
    write(fastCookBoostTxt, "fastCookBoostTxt", each);
}

void OfferPack::ClosePopup() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

void OfferPack::BuyPack() {
    shop::showPurchaseNotice(world());
}

// The booster count of 0 makes start skip the three booster labels.
StarterPack::StarterPack()
    : OfferPack({C::IAP_BEGINNER_PACK_COINS_VALUE, C::IAP_BEGINNER_PACK_GEMS_VALUE, 0}) {}

KitchenPack::KitchenPack()
    : OfferPack({C::IAP_KITCHEN_PACK_COINS_VALUE, C::IAP_KITCHEN_PACK_GEMS_VALUE,
                 C::IAP_KITCHEN_PACK_BOOSTERS_VALUE}) {}

MasterChefPack::MasterChefPack()
    : OfferPack({C::IAP_MASTER_CHEF_COINS_VALUE, C::IAP_MASTER_CHEF_GEMS_VALUE,
                 C::IAP_MASTER_CHEF_BOOSTERS_VALUE}) {}

WeekendPromo::WeekendPromo()
    : OfferPack({C::IAP_WEEKEND_PACK_COINS_VALUE, C::IAP_WEEKEND_PACK_GEMS_VALUE, 0}) {}

}  // namespace game
