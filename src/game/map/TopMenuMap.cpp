/*
 * Builds the map's top bar in code and fills it with the player's coins, gems, experience and
 * level. build() creates the plates and leaves handles to their labels in the component, which
 * show placeholder texts at first. start() publishes the instance, opens the popups waiting for
 * the player and calls updateCoinsGemsXp(), which can be called again whenever the numbers need
 * refreshing.
 */
#include "game/map/TopMenuMap.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/map/MapArrival.h"
#include "game/progress/GlobalFunctions.h"
#include "game/templates/SoundTemplates.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

namespace w = widgets;

constexpr const char* kArrivalSound = "Sound/sound_iap";
// With the 104 wide icon centred at -222, its left edge is at -274, 34 past the plate's edge at
// -240; the 96 wide plus at 226 sticks out by the same 34 on the right.
constexpr engine::Vec2 kPlateSize{480, 104};
// Where the plate's icon and text sit, from the plate's centre (design pixels, y down).
constexpr engine::Vec2 kIconCentre{-222, 0};
constexpr engine::Vec2 kTextCentre{20, -6};
constexpr engine::Vec2 kPlusCentre{226, 0};

void show(const engine::Handle<engine::Label>& label, std::string text) {
    // A label that is unset or gone is skipped, so the others still get their text.
    if (engine::Label* l = label.get()) l->text = std::move(text);
}

// This and iconName() serve both makeCounter() and iconPath(), which keeps the looked-up path in
// step with the names of the built objects.
std::string containerName(std::string_view counter) {
    return std::string(counter) + "Container";
}

std::string iconName(std::string_view counter) {
    return std::string(counter) + "Img";
}

// Holds plain references for use while build() runs; what has to last longer is kept as a handle.
struct Counter {
    engine::GameObject& container;
    engine::GameObject& icon;
    engine::Label& text;
};

// One counter plate: the plate, its icon overlapping the left end and its text.
Counter makeCounter(engine::GameObject& bar, std::string_view counter, const char* icon, float x) {
    engine::GameObject& container = w::makeNode(bar, containerName(counter), {x, 0}, kPlateSize);
    w::makeImage(container, "Plate", "Graphics/INGAME Top GUI/topbar_panel", {0, 0}, kPlateSize);
    engine::Image& image =
        w::makeImage(container, iconName(counter), std::string("Graphics/INGAME Top GUI/") + icon,
                     kIconCentre, {104, 104});
    return {
        container, image.gameObject(),
        w::makeLabel(container, std::string(counter) + "Text", "0", 46, kTextCentre, {340, 70})};
}

// The plate's button at its right end that opens the shop of its currency.
void makeShopButton(engine::GameObject& container, const char* shop) {
    engine::Image& plus =
        w::makeImage(container, TopMenuMap::kPlus, "UI/button_plus", kPlusCentre, {96, 96});
    // The listener keeps shop as a bare pointer, so the text passed in must outlive the button.
    plus.gameObject().addComponent<engine::Button>().addListener(
        [container = container.handle(), shop] {
            engine::GameObject* self = container.get();
            // The listener holds a handle to the plate, not a reference, so a tap after the plate
            // is gone does nothing.
            if (!self) return;
            GlobalFunctions::playButtonClick(self->world());
            GlobalFunctions::openPopup(self->world(), shop);
        });
}

}  // namespace

std::string TopMenuMap::iconPath(std::string_view counter) {
    return containerName(counter) + "/" + iconName(counter);
}

void TopMenuMap::start() {
    // Set before the popups open, so the instance is already in place while they are created.
    instance = handleAs<TopMenuMap>();
    mapArrival::openWaitingPopups(world(), world().scenes().activeSceneName());
    updateCoinsGemsXp();
}

void TopMenuMap::updateCoinsGemsXp() {
    // Raising countInit lets the sound play on the first refresh and keeps later ones silent.
    if (countInit == 0) {
        GlobalFunctions::playEffect(world(), kArrivalSound);
        ++countInit;
    }
    engine::World& w = world();
    show(txtCoins, std::to_string(GlobalFunctions::GetCoins(w)));
    show(txtGems, std::to_string(GlobalFunctions::GetGems(w)));
    // The level first: its check may raise the level, and the text's threshold must be
    // the one of the level shown beside it.
    const int level = GlobalFunctions::GetGameXpLvl(w);
    show(txtXp, GlobalFunctions::GetGameXpText(w));
    show(txtLvl, std::to_string(level));
}

TopMenuMap& TopMenuMap::build(engine::GameObject& canvas) {
    engine::GameObject& bar = w::makeNode(canvas, "TopMenuMap", {0, -470}, {1920, 140});
    auto& topBar = bar.addComponent<TopMenuMap>();
    // The three plates stand 560 apart, at -600, -40 and 520. At 480 wide that leaves 80 between
    // plates, of which the overhanging icon and plus take up to 68.
    const Counter xp = makeCounter(bar, kXp, "xp_star", -600);
    topBar.txtXp = xp.text.handleAs<engine::Label>();
    // Made a child of the star icon, so its position counts from the star's centre, not the
    // plate's.
    topBar.txtLvl =
        w::makeLabel(xp.icon, "LevelText", "1", 40, {0, 4}, {80, 56}).handleAs<engine::Label>();
    const Counter coins = makeCounter(bar, kCoins, "coin", -40);
    topBar.txtCoins = coins.text.handleAs<engine::Label>();
    makeShopButton(coins.container, GlobalFunctions::kCoinShop);
    const Counter gems = makeCounter(bar, kGems, "gem", 520);
    topBar.txtGems = gems.text.handleAs<engine::Label>();
    makeShopButton(gems.container, GlobalFunctions::kGemShop);
    makeSettingsButton(bar, {870, 0});
    return topBar;
}

}  // namespace game
