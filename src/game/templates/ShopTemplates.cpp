/*
 * Builds the two currency shops, the offer popups and the purchase notice, and registers a builder
 * for each under its path. The shops are table driven: a table row names a card's widgets and
 * points at the CoinsGemsPopup fields that receive its labels, so one loop both makes the cards
 * and wires the component. Amount and price labels start empty and are reached later through those
 * stored handles. The offers share one builder, and registerOffer picks the component type that
 * supplies their contents and click handlers.
 */
#include "game/templates/ShopTemplates.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "game/map/MapArrival.h"
#include "game/progress/GlobalFunctions.h"
#include "game/shop/CoinsGemsPopup.h"
#include "game/shop/OfferPacks.h"
#include "game/shop/PurchaseNotice.h"
#include "game/shop/SpecialPackCounter.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::hudSprite;
using palette::kCocoa;
using palette::kCreamDeep;

using engine::GameObject;
using engine::Vec2;
using LabelField = engine::Handle<engine::Label>;
namespace w = widgets;

constexpr Vec2 kCardSize{280, 360};
constexpr Vec2 kBuyButtonSize{200, 76};
// Measured from centre to centre. With cards 280 wide it leaves gaps of 100, and three cards at
// -380, 0 and 380 span 1040 of the shop panel's 1240.
constexpr float kCardSpacing = 380.0f;

engine::Label& makeCocoaLabel(GameObject& parent, std::string name, std::string text, float size,
                              Vec2 centre, Vec2 box) {
    engine::Label& label =
        w::makeLabel(parent, std::move(name), std::move(text), size, centre, box);
    label.setColor(kCocoa);
    label.outlineWidth = 0.0f;
    return label;
}

void makeCloseButton(GameObject& parent, Vec2 centre, std::function<void()> onClick) {
    engine::Image& close =
        w::makeImage(parent, "Close", "UI/button_round_close", centre, {110, 110});
    close.gameObject().addComponent<engine::Button>().addListener(std::move(onClick));
}

// Coins or gems heaped in `rows` rows, the back row first so the front ones cover it.
void makePile(GameObject& parent, std::string name, const char* sprite, int rows, Vec2 centre,
              float pieceSize) {
    // The box has room for the tallest heap built here, four rows: 3 * 0.72 + 1 = 3.16 pieces wide
    // and 3 * 0.4 + 1 = 2.2 pieces high.
    GameObject& pile = w::makeNode(parent, std::move(name), centre, {pieceSize * 4, pieceSize * 3});
    // Step and rise are both smaller than a piece, so neighbours overlap and look heaped. A 64
    // piece gives steps of 46.08 across and 25.6 down.
    const float step = pieceSize * 0.72f;
    const float rise = pieceSize * 0.4f;
    // Row r holds r + 1 pieces, so the heap is a triangle: 2 rows make 3 pieces, 3 make 6 and 4
    // make 10.
    for (int row = 0; row < rows; ++row) {
        // Centres the rows on the node. With three rows y is -rise, 0 and rise; y grows downwards,
        // so row 0 is the back one at the top.
        const float y = (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f) * rise;
        for (int i = 0; i <= row; ++i) {
            // Centres the row on its own: one piece sits at 0, two at -step / 2 and step / 2.
            // Successive rows are thereby shifted by half a step, and a piece lies over the gap
            // behind it.
            const float x = (static_cast<float>(i) - static_cast<float>(row) / 2.0f) * step;
            w::makeImage(pile, "Piece" + std::to_string(row) + "_" + std::to_string(i),
                         hudSprite(sprite), {x, y}, {pieceSize, pieceSize})
                .raycastTarget = false;
        }
    }
}

// The amount under a pile, written by the popup.
LabelField makeAmount(GameObject& card, std::string name, Vec2 centre, float size) {
    return w::makeLabel(card, std::move(name), "", size, centre, {200, 56})
        .handleAs<engine::Label>();
}

// The green button on a card's band, its caption the price the popup writes.
LabelField makeBuyButton(GameObject& card, std::string priceName, CoinsGemsPopup& shop) {
    engine::Image& face = w::makeImage(card, "Buy", "UI/button_green", {0, 116}, kBuyButtonSize);
    // Bundles and packs share this one BuyBundle callback, and nothing passed here says which card
    // was tapped.
    face.gameObject().addComponent<engine::Button>().addListener(
        w::calls(shop, &CoinsGemsPopup::BuyBundle));
    w::padTapArea(face.gameObject());
    // The price is a child of the button face, so its position counts from the button's centre and
    // it moves with the button.
    return w::makeLabel(face.gameObject(), std::move(priceName), "", 38, {0, -5}, {170, 52})
        .handleAs<engine::Label>();
}

GameObject& makeCard(GameObject& parent, std::string name, float x, float y) {
    return w::makeImage(parent, std::move(name), "Graphics/Boosters/booster_panel", {x, y},
                        kCardSize)
        .gameObject();
}

// One small bundle: a heap as big as the bundle, its amount and its price.
struct Bundle {
    const char* card;
    const char* amount;
    const char* price;
    // Pointers to members name a field without needing a popup, which lets the tables be
    // constexpr. shop.*field then picks that field on the popup being built.
    LabelField CoinsGemsPopup::*amountField;
    LabelField CoinsGemsPopup::*priceField;
};

void makeBundles(GameObject& panel, CoinsGemsPopup& shop, const char* sprite,
                 const std::array<Bundle, 3>& bundles) {
    // The index sets both place and heap size, so a table must list its bundles from smallest to
    // largest, left to right. Card 0 stands at -380 with 2 rows, card 2 at 380 with 4.
    for (int i = 0; i < 3; ++i) {
        const Bundle& bundle = bundles[static_cast<std::size_t>(i)];
        GameObject& card =
            makeCard(panel, bundle.card, static_cast<float>(i - 1) * kCardSpacing, -150);
        makePile(card, "Pile", sprite, i + 2, {0, -70}, 64);
        // Stores the new label's handle in the field the table row points at; for "Coins1" that is
        // shop.coins1Text.
        shop.*bundle.amountField = makeAmount(card, bundle.amount, {0, 30}, 48);
        shop.*bundle.priceField = makeBuyButton(card, bundle.price, shop);
    }
}

// One larger pack: its name, a heap of coins and one of gems with their amounts.
struct Pack {
    const char* card;
    const char* caption;
    const char* coins;
    const char* gems;
    const char* price;
    LabelField CoinsGemsPopup::*coinsField;
    LabelField CoinsGemsPopup::*gemsField;
    LabelField CoinsGemsPopup::*priceField;
};

// The coin, gem and price fields have the same type, so a swapped pair would still compile and put
// one figure in another's place. Keep each label name next to its field when editing a row.
constexpr std::array<Pack, 3> kPacks{{
    {"KitchenPack", "Kitchen pack", "kitchenCoinsText", "kitchenGemsText", "kitchenPrice",
     &CoinsGemsPopup::kitchenCoinsText, &CoinsGemsPopup::kitchenGemsText,
     &CoinsGemsPopup::kitchenPrice},
    {"RestaurantPack", "Restaurant pack", "restaurantCoinsText", "restaurantGemsText",
     "restaurantPrice", &CoinsGemsPopup::restaurantCoinsText, &CoinsGemsPopup::restaurantGemsText,
     &CoinsGemsPopup::restaurantPrice},
    {"MegaChefPack", "Mega chef pack", "megachefCoinsText", "megachefGemsText", "megachefPrice",
     &CoinsGemsPopup::megachefCoinsText, &CoinsGemsPopup::megachefGemsText,
     &CoinsGemsPopup::megachefPrice},
}};

void makePacks(GameObject& panel, CoinsGemsPopup& shop) {
    for (int i = 0; i < 3; ++i) {
        const Pack& pack = kPacks[static_cast<std::size_t>(i)];
        // Cards are 360 high. The bundles at y -150 reach down to 30 and the packs at 240 begin at
        // 60, which leaves 30 between the two rows.
        GameObject& card =
            makeCard(panel, pack.card, static_cast<float>(i - 1) * kCardSpacing, 240);
        makeCocoaLabel(card, "Caption", pack.caption, 28, {0, -128}, {236, 40});
        // Two heaps share the card's width. At a piece size of 38 the four-row heap is about 120
        // wide, so heaps centred on -60 and 60 just meet in the middle.
        makePile(card, "CoinPile", "coin", i + 2, {-60, -50}, 38);
        makePile(card, "GemPile", "gem", i + 2, {60, -50}, 38);
        shop.*pack.coinsField = makeAmount(card, pack.coins, {-60, 36}, 38);
        shop.*pack.gemsField = makeAmount(card, pack.gems, {60, 36}, 38);
        shop.*pack.priceField = makeBuyButton(card, pack.price, shop);
    }
}

// The array size is fixed at three to match the loop in makeBundles; another bundle means changing
// both, and the card spacing as well.
constexpr std::array<Bundle, 3> kCoinBundles{{
    {"Coins1", "coins1Text", "coins1Price", &CoinsGemsPopup::coins1Text,
     &CoinsGemsPopup::coins1Price},
    {"Coins2", "coins2Text", "coins2Price", &CoinsGemsPopup::coins2Text,
     &CoinsGemsPopup::coins2Price},
    {"Coins3", "coins3Text", "coins3Price", &CoinsGemsPopup::coins3Text,
     &CoinsGemsPopup::coins3Price},
}};

constexpr std::array<Bundle, 3> kGemBundles{{
    {"Gems1", "gems1Text", "gems1Price", &CoinsGemsPopup::gems1Text, &CoinsGemsPopup::gems1Price},
    {"Gems2", "gems2Text", "gems2Price", &CoinsGemsPopup::gems2Text, &CoinsGemsPopup::gems2Price},
    {"Gems3", "gems3Text", "gems3Price", &CoinsGemsPopup::gems3Text, &CoinsGemsPopup::gems3Price},
}};

// A shop of one currency's bundles over the three packs.
void buildShop(GameObject& popup, const char* title, const char* sprite,
               const std::array<Bundle, 3>& bundles) {
    // The component comes before the widgets because the card builders write into its fields and
    // bind its methods as click handlers.
    auto& shop = popup.addComponent<CoinsGemsPopup>();
    PopupPresenter::present(popup);
    GameObject& panel = w::makeLargeTitledPanel(popup, "Panel", {0, 20}, {1240, 980}, title).panel;
    makeBundles(panel, shop, sprite, bundles);
    makePacks(panel, shop);
    // On the popup itself, where every shop's close button has always been.
    makeCloseButton(popup, {580, -420}, w::calls(shop, &CoinsGemsPopup::ClosePopup));
}

// An icon with the amount the pack holds of it under it.
LabelField makeContent(GameObject& well, const char* name, std::string sprite, float x,
                       std::string labelName) {
    GameObject& item = w::makeNode(well, name, {x, 0}, {160, 200});
    w::makeImage(item, "Icon", std::move(sprite), {0, -25}, {110, 110}).raycastTarget = false;
    return w::makeLabel(item, std::move(labelName), "", 44, {0, 62}, {170, 60})
        .handleAs<engine::Label>();
}

// One offer: the time it is left for, what it holds and the buy button.
void buildOffer(GameObject& popup, OfferPack& offer, const char* title) {
    PopupPresenter::present(popup);
    GameObject& panel = w::makeTitledPanel(popup, "Panel", {900, 640}, title).panel;

    GameObject& countdown = w::makeNode(panel, "Countdown", {0, -145}, {420, 70});
    // The counter sits on the countdown node itself and gets its text label further down, once
    // that label has been made.
    auto& counter = countdown.addComponent<SpecialPackCounter>();
    w::makeRect(countdown, "Pill", kCocoa, {0, 0}, {420, 70}, 35);
    w::makeImage(countdown, "Clock", hudSprite("timer_icon"), {-170, 0}, {64, 64}).raycastTarget =
        false;
    w::makeLabel(countdown, "Ends", "Ends in", 34, {-70, 0}, {130, 50}).setColor(kCreamDeep);
    counter.TimerText =
        w::makeLabel(countdown, "TimerText", "", 40, {85, 0}, {170, 56}).handleAs<engine::Label>();

    GameObject& well =
        w::makeRect(panel, "Contents", kCreamDeep, {0, 35}, {780, 240}, 30).gameObject();
    // The pack's contents are read once, while the popup is built, and decide between five columns
    // and two. The offer therefore has to know its contents as soon as it has been added.
    const bool boosters = offer.contents().boostersOfEach > 0;
    // Both layouts are centred in the well: with boosters x runs -300, -150, 0, 150, 300, and
    // without them the coins stand at -140 and the gems at 140.
    const float step = boosters ? 150.0f : 280.0f;
    const float first = boosters ? -300.0f : -140.0f;
    offer.PriceCoins = makeContent(well, "Coins", hudSprite("coin"), first, "PriceCoins");
    offer.PriceGems = makeContent(well, "Gems", hudSprite("gem"), first + step, "PriceGems");
    // For a pack without boosters these three label fields are left untouched, so no booster
    // labels exist for it.
    if (boosters) {
        offer.noBurnBoostTxt = makeContent(well, "NoBurn", "Graphics/Boosters/noBurnBoost",
                                           first + 2 * step, "noBurnBoostTxt");
        offer.profitBoostTxt = makeContent(well, "Profit", "Graphics/Boosters/profitBoost",
                                           first + 3 * step, "profitBoostTxt");
        offer.fastCookBoostTxt = makeContent(well, "FastCook", "Graphics/Boosters/fastCookBoost",
                                             first + 4 * step, "fastCookBoostTxt");
    }
    w::makeButton(panel, "Buy", "UI/button_green", "Buy", {0, 225},
                  w::calls(offer, &OfferPack::BuyPack));
    makeCloseButton(panel, {385, -200}, w::calls(offer, &OfferPack::ClosePopup));
}

// Offer has to derive from OfferPack, since the added component is handed to buildOffer as an
// OfferPack reference.
template <class Offer>
void registerOffer(engine::Resources& resources, const char* path, const char* title) {
    // Only the title's pointer is captured, so the text must outlive the registration. The callers
    // pass string literals, which do.
    resources.registerTemplate(path, [title](GameObject& popup) {
        buildOffer(popup, popup.addComponent<Offer>(), title);
    });
}

void buildPurchaseNotice(GameObject& popup) {
    PopupPresenter::present(popup);
    GameObject& panel = w::makeTitledPanel(popup, "Panel", {900, 640}, "Shop").panel;
    engine::Label& message =
        makeCocoaLabel(panel, "Message", shop::kNoStoreMessage, 48, {0, 0}, {700, 170});
    // The message box is 700 by 170, high enough for more than one line at size 48, so long text
    // breaks instead of running on.
    message.wrap = true;
    // This popup gets no component of its own, so the button closes it through a captured handle
    // and does nothing if the popup no longer exists.
    w::makeButton(panel, "OK", "UI/button_green", "OK", {0, 200}, [popup = popup.handle()] {
        GameObject* self = popup.get();
        if (!self) return;
        GlobalFunctions::playButtonClick(self->world());
        PopupPresenter::close(*self);
    });
}

}  // namespace

void registerShopTemplates(engine::World& world) {
    engine::Resources& resources = world.resources();
    // The bundle tables have static storage, so these lambdas can use them without capturing
    // anything.
    resources.registerTemplate(GlobalFunctions::kCoinShop, [](GameObject& popup) {
        buildShop(popup, "Coin shop", "coin", kCoinBundles);
    });
    resources.registerTemplate(GlobalFunctions::kGemShop, [](GameObject& popup) {
        buildShop(popup, "Gem shop", "gem", kGemBundles);
    });
    registerOffer<StarterPack>(resources, mapArrival::kStarterPack, "Starter pack");
    registerOffer<KitchenPack>(resources, mapArrival::kKitchenPack, "Kitchen pack");
    registerOffer<MasterChefPack>(resources, mapArrival::kMasterChefPack, "Master chef pack");
    registerOffer<WeekendPromo>(resources, mapArrival::kWeekendPromo, "Weekend offer");
    resources.registerTemplate(shop::kPurchaseNotice, buildPurchaseNotice);
}

}  // namespace game
