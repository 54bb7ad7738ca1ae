/*
 * Writes the shop popup's amounts and prices from the game constants and answers its close and buy
 * buttons. A table ties each text to the label field that shows it, and start() walks that table
 * once, so a changed constant needs no change to the layout. Closing also depends on the active
 * scene: outside the restaurants it leads on to the video offer.
 */
#include "game/shop/CoinsGemsPopup.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/ads/WatchVideo.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/shop/PurchaseNotice.h"
#include "game/ui/PopupPresenter.h"

namespace game {
namespace {

using Field = CoinsGemsPopup::LabelHandle CoinsGemsPopup::*;
using C = GameConstant;

// A label the popup writes, the text it shows, and whether a template may leave it out.
struct Written {
    // Used only in the error message; the label itself is reached through the field.
    const char* name;
    // A pointer to a member, so the table can be built without a popup; start() applies it to its
    // own object.
    Field field;
    std::string text;
    bool required;
};

// Keep the count equal to the number of rows. With fewer rows the code still compiles, but the
// spare entries hold a null field pointer, which start() would follow.
std::array<Written, 21> writtenLabels() {
    // Amounts go through the shared formatter, while prices are shown exactly as the constants
    // spell them.
    const auto amount = GlobalFunctions::FormatAmount;
    using P = CoinsGemsPopup;
    return {{
        {"coins1Text", &P::coins1Text, amount(C::IAP_COINS1_VALUE), false},
        {"coins2Text", &P::coins2Text, amount(C::IAP_COINS2_VALUE), false},
        {"coins3Text", &P::coins3Text, amount(C::IAP_COINS3_VALUE), false},
        {"gems1Text", &P::gems1Text, amount(C::IAP_GEMS1_VALUE), false},
        {"gems2Text", &P::gems2Text, amount(C::IAP_GEMS2_VALUE), false},
        {"gems3Text", &P::gems3Text, amount(C::IAP_GEMS3_VALUE), false},
        {"kitchenCoinsText", &P::kitchenCoinsText, amount(C::IAP_KITCHEN_PACK_COINS_VALUE), true},
        {"kitchenGemsText", &P::kitchenGemsText, amount(C::IAP_KITCHEN_PACK_GEMS_VALUE), true},
        {"restaurantCoinsText", &P::restaurantCoinsText, amount(C::IAP_RESTAURANT_PACK_COINS_VALUE),
         true},
        {"restaurantGemsText", &P::restaurantGemsText, amount(C::IAP_RESTAURANT_PACK_GEMS_VALUE),
         true},
        {"megachefCoinsText", &P::megachefCoinsText, amount(C::IAP_MEGACHEF_PACK_COINS_VALUE),
         true},
        {"megachefGemsText", &P::megachefGemsText, amount(C::IAP_MEGACHEF_PACK_GEMS_VALUE), true},
        {"coins1Price", &P::coins1Price, std::string(C::IAP_COINS1_PRICE), false},
        {"coins2Price", &P::coins2Price, std::string(C::IAP_COINS2_PRICE), false},
        {"coins3Price", &P::coins3Price, std::string(C::IAP_COINS3_PRICE), false},
        {"gems1Price", &P::gems1Price, std::string(C::IAP_GEMS1_PRICE), false},
        {"gems2Price", &P::gems2Price, std::string(C::IAP_GEMS2_PRICE), false},
        {"gems3Price", &P::gems3Price, std::string(C::IAP_GEMS3_PRICE), false},
        {"kitchenPrice", &P::kitchenPrice, std::string(C::IAP_KITCHEN_PACK_PRICE), false},
        {"restaurantPrice", &P::restaurantPrice, std::string(C::IAP_RESTAURANT_PACK_PRICE), false},
        {"megachefPrice", &P::megachefPrice, std::string(C::IAP_MEGACHEF_PACK_PRICE), false},
    }};
}

bool inLevel(std::string_view scene) {
    for (int restaurant = 1; restaurant <= GameConstant::RestaurantsNumber; ++restaurant) {
        // The whole name has to match: "Restaurant1" counts as a level, "Restaurant" alone does
        // not.
        if (scene == "Restaurant" + std::to_string(restaurant)) return true;
    }
    return false;
}

}  // namespace

void CoinsGemsPopup::start() {
    for (const Written& label : writtenLabels()) {
        if (engine::Label* shown = (this->*label.field).get()) {
            shown->text = label.text;
        } else if (label.required) {
            // A missing required label is logged with the popup's path and the loop goes on, so
            // the other labels still get their text. Optional ones are passed over in silence.
            engine::log().error(std::string("CoinsGemsPopup: no ") + label.name + " on " +
                                engine::pathOf(gameObject()));
        }
    }
}

void CoinsGemsPopup::ClosePopup() {
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    // During a level the popup just closes; elsewhere the video popup is opened first, and this
    // one closes after it.
    if (!inLevel(w.scenes().activeSceneName()))
        GlobalFunctions::openPopup(w, WatchVideo::kTemplate);
    PopupPresenter::close(gameObject());
}

// Shows a notice and does nothing else: no coins or gems are added here.
void CoinsGemsPopup::BuyBundle() {
    shop::showPurchaseNotice(world());
}

}  // namespace game
