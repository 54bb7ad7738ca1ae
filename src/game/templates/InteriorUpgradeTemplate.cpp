/*
 * Builds the interior upgrade popup: a completion ring, four bonus bars, and the upgrade cards of
 * each restaurant and item. InteriorUpgradesPopup on the root holds handles to the ring, the bars
 * and the card area, and each card has its own InteriorUpgradesPopupItem for its texts and its
 * purchase. Every card is built in advance and hidden, so showing an upgrade means switching
 * between finished cards, not building new ones. Ring and bars start empty and wait for the popup
 * to fill them.
 */
#include "game/templates/InteriorUpgradeTemplate.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/meta/InteriorUpgradesPopup.h"
#include "game/meta/InteriorUpgradesPopupItem.h"
#include "game/scenes/interior/InteriorDecor.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::hudSprite;

using engine::GameObject;
using engine::Vec2;
using Item = InteriorUpgradesPopupItem::InteriorType;
namespace w = widgets;

constexpr Vec2 kPanelSize{1560, 960};
constexpr Vec2 kCardSize{308, 396};
constexpr float kCardsY = 160.0f;
// From centre to centre; cards 308 wide leave 52 pixels between them.
constexpr float kCardSpacing = 360.0f;
constexpr Vec2 kBarSize{380, 36};

// Describes one bar: the item whose picture and name it uses, its caption, its place, and the
// popup field that is to hold its fill.
struct Bonus {
    Item item;
    const char* caption;
    // A pointer to a member, so the table can name the field before any popup exists; buildBar
    // applies it to the popup at hand.
    engine::Handle<engine::Image> InteriorUpgradesPopup::*bar;
    Vec2 centre;
};

// The four bars, two by two beside the completion ring.
constexpr std::array<Bonus, 4> kBonuses{{
    {Item::Aquarium, "Dish price", &InteriorUpgradesPopup::BoostDishPriceSlider, {-60, -215}},
    {Item::Tables, "Cooking time", &InteriorUpgradesPopup::BoostCookingTimeSlider, {470, -215}},
    {Item::TV, "Tips", &InteriorUpgradesPopup::TipsIncreaseSlider, {-60, -125}},
    {Item::Plants, "Waiting time", &InteriorUpgradesPopup::ClientsWaitingTimeSlider, {470, -125}},
}};

void buildCompletion(GameObject& panel, InteriorUpgradesPopup& popup) {
    GameObject& ring = w::makeNode(panel, "Completion", {-590, -165}, {170, 170});
    w::makeImage(ring, "Track", "Graphics/Interior/completion_track", {0, 0}, {170, 170})
        .raycastTarget = false;
    engine::Image& fill = w::makeImage(ring, "UpgradesLoaderTimer",
                                       "Graphics/Interior/completion_fill", {0, 0}, {170, 170});
    fill.raycastTarget = false;
    // The ring fills around its centre, starting at the top. It begins at 0 to agree with the "0%"
    // label until the popup sets both.
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillOrigin = engine::FillOrigin::Top;
    fill.setFillAmount(0.0f);
    popup.UpgradesLoaderTimer = fill.handleAs<engine::Image>();
    popup.UpgradesLoaderPercentage =
        w::makeLabel(ring, "UpgradesLoaderPercentage", "0%", 48, {0, -4}, {140, 64})
            .handleAs<engine::Label>();
}

void buildBar(GameObject& panel, const Bonus& bonus, InteriorUpgradesPopup& popup) {
    const std::string_view item = InteriorUpgradesPopupItem::nameOf(bonus.item);
    GameObject& row = w::makeNode(panel, std::string(item) + "Bonus", bonus.centre, {520, 100});
    // The row always shows the item's level 1 picture, whatever level has been bought.
    w::makeImage(row, "Icon", interior::itemArt(item, 1), {-215, 0}, {84, 84}).preserveAspect =
        true;
    engine::Label& caption =
        w::makeLabel(row, "Caption", bonus.caption, 34, {50, -24}, {kBarSize.x, 44});
    caption.hAlign = engine::HAlign::Left;
    w::makeImage(row, "Frame", "UI/progress_frame", {50, 20}, kBarSize).raycastTarget = false;
    // Covers the frame exactly and is created after it. With the amount at 0 just the frame is
    // seen.
    engine::Image& fill = w::makeImage(row, "Fill", "UI/progress_fill", {50, 20}, kBarSize);
    fill.raycastTarget = false;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillOrigin = engine::FillOrigin::Left;
    fill.setFillAmount(0.0f);
    // Stores the handle in the field this table row names: for the Aquarium row that is
    // BoostDishPriceSlider. A new bar therefore needs a table row and a field, but no change here.
    popup.*bonus.bar = fill.handleAs<engine::Image>();
}

// A price plate: its number label first, then its icon on the plate's left.
GameObject& makePrice(GameObject& parent, const char* name, const char* icon, float x,
                      float numberWidth) {
    // The plate is 50 wider than its number, and that space holds the icon. With a number width of
    // 50 the plate spans -50 to 50, the number 0 to 50 and the icon -48 to -6.
    GameObject& plate = w::makeNode(parent, name, {x, -6}, {numberWidth + 50, 60});
    engine::Label& number = w::makeLabel(plate, "Amount", "0", 34, {25, 0}, {numberWidth, 50});
    number.hAlign = engine::HAlign::Left;
    w::makeImage(plate, "Icon", hudSprite(icon), {-numberWidth / 2 - 2, 0}, {42, 42})
        .raycastTarget = false;
    return plate;
}

// Card `level` of an item: it offers the next level, or shows the item fully upgraded.
void buildCard(GameObject& item, Item type, int level) {
    // Card 0 offers level 1, card 1 level 2 and so on; the limit keeps the last card from asking
    // for a level beyond the maximum. With a maximum of 3, cards 2 and 3 both show level 3, the
    // first with a price and the second as complete.
    const int shown = std::min(level + 1, GameConstant::maxInteriorUpgradeLevelPerItem);
    const bool full = level == GameConstant::maxInteriorUpgradeLevelPerItem;
    // The card's node is named after the stored level, not the level it shows, so it can be found
    // from the stored level directly.
    engine::Image& panel = w::makeImage(item, InteriorUpgrades::levelName(level),
                                        "Graphics/Boosters/booster_panel", {0, 0}, kCardSize);
    GameObject& card = panel.gameObject();
    // Each card has its own controller, so the type set here and the text handles below belong to
    // this card alone.
    auto& controller = card.addComponent<InteriorUpgradesPopupItem>();
    controller.interiorType = type;
    const std::string_view name = InteriorUpgradesPopupItem::nameOf(type);
    w::makeLabel(card, "Name", std::string(name), 36, {0, -150}, {250, 48});
    engine::Image& picture =
        w::makeImage(card, "Picture", interior::itemArt(name, shown), {0, -58}, {230, 140});
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    w::makeLabel(card, "Level", "Level " + std::to_string(shown), 32, {-62, 38}, {130, 44});
    w::makeImage(card, "XpIcon", hudSprite("xp_star"), {22, 38}, {44, 44}).raycastTarget = false;
    engine::Label& xp = w::makeLabel(card, "XpText", "+0", 30, {88, 38}, {80, 44});
    xp.hAlign = engine::HAlign::Left;
    controller.XpText = xp.handleAs<engine::Label>();

    // A full card gets no buy button, and its GemsText and CoinsText are never set. Code that
    // writes prices has to expect that.
    if (full) {
        w::makeLabel(card, "Max", "MAX LEVEL", 40, {0, 127}, {250, 56});
    } else {
        engine::Image& buy =
            w::makeImage(card, "UpgradeButton", "UI/button_green", {0, 124}, {270, 90});
        buy.gameObject().addComponent<engine::Button>().addListener(
            w::calls(controller, &InteriorUpgradesPopupItem::Upgrade));
        w::padTapArea(buy.gameObject());
        // Gems have two digits at most, coins four.
        controller.GemsText = makePrice(buy.gameObject(), "GemsText", "gem", -74, 50).handle();
        controller.CoinsText = makePrice(buy.gameObject(), "CoinsText", "coin", 44, 90).handle();
    }
    card.setActive(false);
}

// Per restaurant and item, the four cards in the item's slot; all hidden until the popup
// shows the stored level's.
void buildUpgradeArea(GameObject& panel, InteriorUpgradesPopup& popup) {
    GameObject& area = w::makeNode(panel, "UpgradeArea", {0, kCardsY});
    popup.UpgradeArea = area.handle();
    // The cards' order from left to right. It differs from the order of kBonuses, so the two lists
    // must not share an index.
    constexpr std::array<Item, 4> kOrder{Item::Aquarium, Item::TV, Item::Tables, Item::Plants};
    for (int r = 1; r <= GameConstant::RestaurantsNumber; ++r) {
        // Restaurants count from 1, and restaurantPath gives the node its name.
        GameObject& restaurant = w::makeNode(area, InteriorUpgrades::restaurantPath(r), {0, 0});
        for (std::size_t i = 0; i < kOrder.size(); ++i) {
            // Subtracting 1.5 centres four slots: they stand at -540, -180, 180 and 540. The outer
            // cards then reach 694, within the panel's half width of 780. Another number of items
            // needs another offset.
            const float x = (static_cast<float>(i) - 1.5f) * kCardSpacing;
            GameObject& item = w::makeNode(
                restaurant, std::string(InteriorUpgradesPopupItem::nameOf(kOrder[i])), {x, 0});
            // Runs up to and including the maximum, because the fully upgraded state has a card of
            // its own.
            for (int level = 0; level <= GameConstant::maxInteriorUpgradeLevelPerItem; ++level) {
                buildCard(item, kOrder[i], level);
            }
            // Card, item and restaurant are each hidden, so all three have to be active before a
            // card is seen. Switching on a card alone shows nothing.
            item.setActive(false);
        }
        restaurant.setActive(false);
    }
}

void buildInteriorUpgradePopup(GameObject& root) {
    // Added before any widget, since the ring, the bars and the buttons below are tied to this
    // component.
    auto& popup = root.addComponent<InteriorUpgradesPopup>();
    PopupPresenter::present(root);
    GameObject& panel =
        w::makeLargeTitledPanel(root, "Panel", {0, 0}, kPanelSize, "Interior").panel;
    buildCompletion(panel, popup);
    for (const Bonus& bonus : kBonuses) buildBar(panel, bonus, popup);
    buildUpgradeArea(panel, popup);

    engine::Image& close =
        w::makeImage(panel, "Close", "UI/button_round_close", {730, -430}, {110, 110});
    // The round button calls closePopup while Continue calls closeInteriorPopup. They are separate
    // methods, so a change to one way of leaving does not by itself reach the other.
    close.gameObject().addComponent<engine::Button>().addListener(
        w::calls(popup, &InteriorUpgradesPopup::closePopup));
    w::makeButton(panel, "Continue", "UI/button_green", "Continue", {0, 440},
                  w::calls(popup, &InteriorUpgradesPopup::closeInteriorPopup));
}

}  // namespace

void registerInteriorUpgradeTemplate(engine::World& world) {
    world.resources().registerTemplate(names::interiorUpgradePopup, buildInteriorUpgradePopup);
}

}  // namespace game
