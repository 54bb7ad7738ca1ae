/*
 * Registers the kitchen upgrade popup and builds its whole tree of objects in one go.
 * buildKitchenUpgrades puts the KitchenUpgrades component on the popup first, because the later
 * steps store handles in its fields and bind clicks to it. For restaurants 1 to 4, buildRestaurant
 * then lays out a grid of appliance pictures on the left and, on the right, a panel per appliance
 * with three level cards. Restaurant groups, panels, cards and the small level pictures all start
 * inactive, so nothing but the frame shows until the component switches parts on. The drawing data
 * in kLooks is paired with kKitchenAppliances by index, and a compile-time check keeps the two in
 * the same order.
 */
#include "game/templates/KitchenUpgradesTemplate.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "game/core/SceneNames.h"
#include "game/meta/KitchenUpgrades.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using palette::hudSprite;
using palette::kCocoa;
using palette::kCream;
using palette::kCreamDeep;
namespace w = widgets;

using Call = void (KitchenUpgrades::*)(GameObject&);

constexpr engine::Color kEmptySlot = engine::Color::hex(0xD9C09A);

// Pixel layout, with x to the right and y downwards from the parent's centre. A tile step is 12 by
// 13 px more than a tile, which is the gap between tiles. Three columns span 2 * 252 + 240 = 744
// px, so around x = -418 they reach from -790 to -46 and stay left of the upgrade well, which
// starts at 420 - 370 = 50. Changing one of these numbers means checking the others.
constexpr Vec2 kPanelSize{1720, 900};
constexpr Vec2 kPanelCentre{0, 40};
constexpr Vec2 kTileSize{240, 215};
constexpr Vec2 kTileStep{252, 228};
constexpr std::size_t kTileColumns = 3;
constexpr Vec2 kApplianceArea{-418, 40};  // centre of the pictures' grid
constexpr Vec2 kUpgradeAreaCentre{420, 40};
constexpr Vec2 kCardSize{700, 660};

// How an appliance is drawn and named on the screen.
struct ApplianceLook {
    // Must be the same text as the key of the appliance at the same index. It also decides,
    // through dishUpgradeOf, whether the look is treated as a plate.
    const char* key;
    const char* sprite;
    const char* title;
    const char* unit;   // what one level more of it gives, one of them; a plate: "a <dish>"
    const char* units;  // and several; empty for a plate
};

// buildRestaurant takes entry i for appliance i, so a new appliance needs its look at the same
// position here.
constexpr std::array<ApplianceLook, kKitchenAppliances.size()> kLooks{{
    {keys::cokeMachineUpgrade, "Graphics/Kitchen/Restaurant1/cola_machine", "Cola machine", "cup",
     "cups"},
    {keys::fryUpgrade, "Graphics/Kitchen/Restaurant1/fryer", "Fryer", "portion", "portions"},
    {keys::burgerDishUpgrade, "Graphics/Food/Restaurant1/Burger", "Burger plates", "a burger", ""},
    {keys::hotdogDishUpgrade, "Graphics/Food/Restaurant1/HotDog", "Hot dog plates", "a hot dog",
     ""},
    {keys::burgerPanUpgrade, "Graphics/Kitchen/Restaurant1/burger_pan", "Burger grill", "patty",
     "patties"},
    {keys::hotdogPanUpgrade, "Graphics/Kitchen/Restaurant1/hotdog_pan", "Hot dog grill", "sausage",
     "sausages"},
    {keys::coffeeMachineUpgrade, "Graphics/Kitchen/Restaurant2/coffee_machine", "Coffee machine",
     "cup", "cups"},
    {keys::soupUpgrade, "Graphics/Kitchen/Restaurant2/soup_pot", "Soup pot", "bowl", "bowls"},
    {keys::pastaDishUpgrade, "Graphics/Food/Restaurant2/Pasta", "Pasta plates", "a pasta dish", ""},
    {keys::salmonDishUpgrade, "Graphics/Food/Restaurant2/Salmon", "Salmon plates", "a salmon dish",
     ""},
    {keys::pastaPanUpgrade, "Graphics/Kitchen/Restaurant2/pasta_pan", "Pasta pans", "pan", "pans"},
    {keys::salmonPanUpgrade, "Graphics/Kitchen/Restaurant2/salmon_pan", "Salmon pans", "pan",
     "pans"},
    {keys::teaUpgrade, "Graphics/Kitchen/Restaurant3/tea_machine", "Tea machine", "cup", "cups"},
    {keys::chineseSoupUpgrade, "Graphics/Kitchen/Restaurant3/chinese_soup_pot", "Soup pot", "bowl",
     "bowls"},
    {keys::springRollsDishUpgrade, "Graphics/Food/Restaurant3/SpringRolls", "Roll plates", "a roll",
     ""},
    {keys::chickenWingsDishUpgrade, "Graphics/Food/Restaurant3/ChickenWings", "Wing plates",
     "a wing plate", ""},
    {keys::springRollsPanUpgrade, "Graphics/Kitchen/Restaurant3/wok_pan", "Woks", "wok", "woks"},
    {keys::chickenWingsPanUpgrade, "Graphics/Kitchen/Restaurant3/wings_pan", "Wing pans", "pan",
     "pans"},
    {keys::shrimpsPanUpgrade, "Graphics/Kitchen/Restaurant3/shrimps_pan", "Shrimp pans", "pan",
     "pans"},
    {keys::shakesMachineUpgrade, "Graphics/Kitchen/Restaurant4/shake_blender", "Shake blender",
     "cup", "cups"},
    {keys::rectangleWaffleDishUpgrade, "Graphics/Food/Restaurant4/SquareWaffle", "Square plates",
     "a waffle", ""},
    {keys::roundWaffleDishUpgrade, "Graphics/Food/Restaurant4/RoundWaffle", "Round plates",
     "a waffle", ""},
    {keys::rectangleWaffleGrillPanUpgrade, "Graphics/Kitchen/Restaurant4/square_waffle_iron",
     "Square irons", "iron", "irons"},
    {keys::roundWaffleGrillPanUpgrade, "Graphics/Kitchen/Restaurant4/round_waffle_iron",
     "Round irons", "iron", "irons"},
}};

// Compares the keys as text, since comparing two char pointers would compare addresses. A missing
// entry at the end also stops the build: its key would be null, and a string_view can't be made
// from that in a constant expression.
constexpr bool looksFollowAppliances() {
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        if (std::string_view(kLooks[i].key) != kKitchenAppliances[i].key) return false;
    }
    return true;
}
static_assert(looksFollowAppliances(), "one look per appliance, in the appliances' order");

// The sprite at its own proportions, as large as fits in `box`.
engine::Image& makeFittedImage(GameObject& parent, std::string name, std::string_view sprite,
                               Vec2 centre, Vec2 box) {
    // Made without a size, so that the size read next comes from the sprite. That size is in world
    // units and is turned into pixels before it is compared with the box.
    engine::Image& image = w::makeImage(parent, std::move(name), sprite, centre);
    image.raycastTarget = false;
    const Vec2 native = image.transform().size() * engine::space::kPixelsPerUnit;
    Vec2 size = box;
    // The smaller ratio wins, so neither side leaves the box. A 300 x 200 sprite in a 190 x 96 box
    // gets min(0.63, 0.48) = 0.48 and becomes 144 x 96. Sprites smaller than the box are enlarged
    // the same way, and one without a size takes the whole box, which avoids a division by zero.
    if (native.x > 0 && native.y > 0) size = native * std::min(box.x / native.x, box.y / native.y);
    engine::setPixelRect(image.transform(), centre, size);
    return image;
}

// A rounded card of `face` colour with the cocoa outline.
GameObject& makeCard(GameObject& parent, std::string name, Vec2 centre, Vec2 size,
                     engine::Color face, float radius) {
    engine::ColorRect& outline = w::makeRect(parent, std::move(name), kCocoa, centre, size, radius);
    // 12 px less in each direction leaves a 6 px rim of the outline visible all round, and the
    // smaller radius keeps the corners roughly parallel.
    w::makeRect(outline.gameObject(), "Face", face, {0, 0}, {size.x - 12, size.y - 12}, radius - 5);
    return outline.gameObject();
}

// Wraps a screen method that takes an object into a click handler without arguments. It captures
// handles and not references, and looks both up at the click, so a click does nothing once either
// object is gone.
std::function<void()> callsWith(engine::Handle<KitchenUpgrades> screen, Call call,
                                engine::Handle<GameObject> object) {
    return [screen, call, object] {
        KitchenUpgrades* self = screen.get();
        GameObject* target = object.get();
        if (self && target) (self->*call)(*target);
    };
}

// Plates are told apart by key, not by their empty `units`. The fryer gives "1 portion at once" at
// level 1 and "3 portions at once" at level 3. A plate gives "The menu price" at level 1 and above
// that the extra coins, ending in "coins a burger" for burger plates.
std::string unitsText(const ApplianceLook& look, int count) {
    if (dishUpgradeOf(look.key)) {
        if (count == 1) return "The menu price";
        return "+" + std::to_string(dishUpgradeCoins(count)) + " coins " + look.unit;
    }
    return std::to_string(count) + " " + (count == 1 ? look.unit : look.units) + " at once";
}

// The appliance's picture with a slot per level: "levelN" is a small copy in slot N.
GameObject& buildPicture(GameObject& group, const ApplianceLook& look, std::string name,
                         Vec2 centre, const engine::Handle<KitchenUpgrades>& screen) {
    GameObject& tile = w::makeImage(group, name, "UI/panel_small", centre, kTileSize).gameObject();
    makeFittedImage(tile, "Picture", look.sprite, {0, -42}, {190, 96});
    w::makeLabel(tile, "Name", look.title, 28, {0, 26}, {224, 36});
    for (int level = 1; level <= 3; ++level) {
        // Levels 1, 2 and 3 land at x = -66, 0 and 66, which leaves 8 px between slots 58 px wide.
        const Vec2 slot{static_cast<float>(level - 2) * 66.0f, 72};
        w::makeRect(tile, "Slot" + std::to_string(level), kEmptySlot, slot, {58, 48}, 12);
        // The empty slot stays visible underneath, while the copy over it waits inactive until its
        // level is to be shown.
        makeFittedImage(tile, KitchenUpgrades::kLevels[level - 1], look.sprite, slot, {52, 42})
            .gameObject()
            .setActive(false);
    }
    // The tile passes itself as the argument, so showRestaurantUpgrade learns from the object
    // which appliance was tapped.
    tile.addComponent<engine::Button>().addListener([screen, picture = tile.handle()] {
        KitchenUpgrades* self = screen.get();
        GameObject* target = picture.get();
        if (!self || !target) return;
        GlobalFunctions::playButtonClick(self->world());
        self->showRestaurantUpgrade(*target);
    });
    return tile;
}

GameObject& buildPrice(GameObject& mainItems, const char* name, Vec2 centre, std::string icon,
                       const char* labelName) {
    GameObject& price = w::makeNode(mainItems, name, centre, {190, 80});
    makeFittedImage(price, "Icon", icon, {-55, 0}, {70, 70});
    // The label's left edge, 40 - 60 = -20, meets the icon's right edge, -55 + 35 = -20. With left
    // alignment the amount starts beside the icon however many digits it has. The "0" is only the
    // starting text.
    engine::Label& text = w::makeLabel(price, labelName, "0", 46, {40, 0}, {120, 64});
    text.hAlign = engine::HAlign::Left;
    return price;
}

// Card "levelN" of a price panel: what level N gives, its price and the buy button.
void buildCard(GameObject& panel, const ApplianceLook& look, int level,
               const engine::Handle<KitchenUpgrades>& screen) {
    // The three cards of a panel lie on the same spot, so no more than one of them should be
    // active at a time.
    GameObject& card =
        makeCard(panel, KitchenUpgrades::kLevels[level - 1], {0, 0}, kCardSize, kCream, 34);
    w::makeLabel(card, "Title", look.title, 52, {0, -270}, {640, 70});
    w::makeLabel(card, "Level", "Level " + std::to_string(level), 40, {0, -212}, {400, 54});
    GameObject& well = w::makeRect(card, "Well", kCreamDeep, {0, -55}, {620, 230}, 26).gameObject();
    for (int unit = 0; unit < level; ++unit) {
        // Centres the row of pictures: one stands at 0, two at -100 and 100, three at -200, 0 and
        // 200. With pictures up to 180 px wide, three take at most 580 of the well's 620 px.
        const float x = (static_cast<float>(unit) - static_cast<float>(level - 1) / 2.0f) * 200.0f;
        makeFittedImage(well, "Unit" + std::to_string(unit + 1), look.sprite, {x, 0}, {180, 200});
    }
    w::makeLabel(card, "Units", unitsText(look, level), 38, {0, 92}, {620, 50});

    // Prices and button share one node so that they can be hidden together. The "Fully upgraded!"
    // label is outside it because it covers the same area and is meant to take their place.
    GameObject& mainItems = w::makeNode(card, "mainItems", {0, 0}, kCardSize);
    buildPrice(mainItems, "Coins", {-210, 170}, hudSprite("coin"), "CoinsText");
    buildPrice(mainItems, "Gems", {0, 170}, hudSprite("gem"), "GemsText");
    buildPrice(mainItems, "XpBadge", {210, 170}, hudSprite("xp_star"), "XpVal");
    w::makeButton(mainItems, "Button", "UI/button_green", "Upgrade", {0, 262},
                  callsWith(screen, &KitchenUpgrades::Upgrade, card.handle()));
    w::makeLabel(card, KitchenUpgrades::kFullText, "Fully upgraded!", 56, {0, 210}, {620, 80})
        .gameObject()
        .setActive(false);
    card.setActive(false);
}

void buildRestaurant(GameObject& pictures, GameObject& panels, int restaurant,
                     KitchenUpgrades& screen) {
    const auto self = screen.handleAs<KitchenUpgrades>();
    const std::string group = "Restaurant" + std::to_string(restaurant);
    GameObject& left = w::makeNode(pictures, group, {0, 0});
    GameObject& right = w::makeNode(panels, group, {0, 0});
    left.setActive(false);
    right.setActive(false);
    // Both lists grow in the same call, so an index means the same restaurant in each. The order
    // comes from the loop in buildKitchenUpgrades.
    screen.RestaurantUpgrades.push_back(left.handle());
    screen.RestaurantUpgradesRight.push_back(right.handle());

    std::size_t count = 0;
    // Counted ahead of placing, because centring the grid vertically needs the final number of
    // rows.
    for (const KitchenAppliance& appliance : kKitchenAppliances) {
        count += appliance.restaurant == restaurant ? 1 : 0;
    }
    // Rounds up: seven appliances give (7 + 2) / 3 = 3 rows. With none, rows would be 0 and rows -
    // 1 would wrap round, but it is used only after an appliance has matched.
    const std::size_t rows = (count + kTileColumns - 1) / kTileColumns;
    std::size_t placed = 0;
    for (std::size_t i = 0; i < kKitchenAppliances.size(); ++i) {
        const KitchenAppliance& appliance = kKitchenAppliances[i];
        if (appliance.restaurant != restaurant) continue;
        const ApplianceLook& look = kLooks[i];
        const std::string name(appliance.objectName());
        // Grid position relative to the centre. With seven appliances the last one has placed = 6,
        // so column 0 - 1 = -1 and row 2 - 1 = 1, which puts it at (-252, 228). `placed` counts
        // this restaurant's appliances only, while `i` runs over the full table.
        const Vec2 cell{
            static_cast<float>(placed % kTileColumns) - 1.0f,
            static_cast<float>(placed / kTileColumns) - static_cast<float>(rows - 1) / 2.0f};
        ++placed;
        // appliance.left and appliance.right are pointers to members: the table itself says which
        // field of the screen receives the handle, so no switch over appliances is needed here.
        screen.*appliance.left =
            buildPicture(left, look, name, {cell.x * kTileStep.x, cell.y * kTileStep.y}, self)
                .handle();
        GameObject& panel = w::makeNode(right, name, {0, 0}, kCardSize);
        panel.setActive(false);
        for (int level = 1; level <= 3; ++level) buildCard(panel, look, level, self);
        screen.*appliance.right = panel.handle();
    }
}

void buildKitchenUpgrades(GameObject& popup) {
    auto& screen = popup.addComponent<KitchenUpgrades>();
    PopupPresenter::present(popup);
    GameObject& panel =
        w::makeLargeTitledPanel(popup, "BG", kPanelCentre, kPanelSize, "Kitchen upgrades").panel;
    GameObject& pictures = w::makeNode(panel, "Appliances", kApplianceArea);
    w::makeRect(panel, "UpgradeWell", kCreamDeep, kUpgradeAreaCentre, {740, 690}, 30);
    GameObject& panels = w::makeNode(panel, "UpgradeArea", kUpgradeAreaCentre);
    for (int restaurant = 1; restaurant <= 4; ++restaurant) {
        buildRestaurant(pictures, panels, restaurant, screen);
    }
    // Sits on the panel's upper right corner, at (820, -420), and follows kPanelSize if that
    // changes.
    engine::Image& close =
        w::makeImage(panel, "Close", "UI/button_round_close",
                     {kPanelSize.x / 2 - 40, -kPanelSize.y / 2 + 30}, {110, 110});
    close.gameObject().addComponent<engine::Button>().addListener(
        w::calls(screen, &KitchenUpgrades::closeKitchenPopup));
}

}  // namespace

void registerKitchenUpgradesTemplate(engine::World& world) {
    world.resources().registerTemplate(names::kitchenUpgradesPopup, buildKitchenUpgrades);
}

}  // namespace game
