/*
 * Registers the templates shown around progress: the level-up popup, the coin and gem reward
 * flights, and the two shop popups. The popups share a backdrop and a close handler, and pairs
 * that differ only in picture or title share one builder. The level and reward amounts are
 * starting texts under names from GlobalFunctions, which is how other code finds and fills them.
 */
#include "game/templates/ProgressTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/StarEffect.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::hudSprite;
using palette::kCreamDeep;

using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

// Handed to StarEffect as its time, for coins and gems alike.
constexpr float kRewardFlightSeconds = 0.9f;

// Dims the screen and keeps taps from reaching what lies under the popup.
void makeBackdrop(GameObject& popup) {
    PopupPresenter::present(popup);
}

// Makes the click handler that closes a popup. It keeps a handle instead of a reference, so a tap
// that comes after the popup is gone does nothing. The sound is played first because the world is
// reached through the popup, which should not be touched once it is closed.
std::function<void()> closes(GameObject& popup) {
    return [popup = popup.handle()] {
        GameObject* self = popup.get();
        if (!self) return;
        GlobalFunctions::playButtonClick(self->world());
        PopupPresenter::close(*self);
    };
}

// A reward of the level-up: its icon and its amount.
void makeRewardRow(GameObject& popup, const char* row, const char* amount, const char* icon,
                   float x) {
    // The amount is a child of the row, so it is found through the row's name first and then its
    // own. The icon ends at -34 and the amount's box starts at -35, which leaves no room to
    // enlarge either.
    GameObject& node = w::makeNode(popup, row, {x, 60}, {280, 110});
    w::makeImage(node, "Icon", hudSprite(icon), {-80, 0}, {92, 92});
    w::makeLabel(node, amount, "0", 56, {50, 0}, {170, 80});
}

void buildLevelUp(GameObject& popup) {
    makeBackdrop(popup);
    w::makeImage(popup, "Panel", "UI/panel_popup", {0, 0}, {900, 640});
    w::makeLabel(popup, "Title", "Level up!", 60, {0, -268}, {560, 80});

    GameObject& level = w::makeNode(popup, GlobalFunctions::kLevelRow, {0, -95}, {170, 170});
    w::makeImage(level, "Star", hudSprite("xp_star"), {0, 0}, {170, 170});
    w::makeLabel(level, GlobalFunctions::kLevelNumber, "1", 72, {0, 6}, {150, 90});

    // Comes before the rows so that they are drawn on top of it. Rows 280 wide centred at -150 and
    // 150 cover -290 to 290 of the well's -310 to 310.
    w::makeRect(popup, "RewardsWell", kCreamDeep, {0, 60}, {620, 124}, 30);
    makeRewardRow(popup, GlobalFunctions::kCoinsRow, GlobalFunctions::kCoinsValue, "coin", -150);
    makeRewardRow(popup, GlobalFunctions::kGemsRow, GlobalFunctions::kGemsValue, "gem", 150);

    w::makeButton(popup, "OK", "UI/button_green", "OK", {0, 200}, closes(popup));
}

// A container whose first child flies to the target it is given.
void buildRewardFlight(GameObject& container, const char* sprite) {
    engine::Image& reward = w::makeImage(container, "Reward", hudSprite(sprite), {0, 0}, {84, 84});
    // The picture crosses the screen over other widgets, so it must not catch taps meant for them.
    reward.raycastTarget = false;
    // Only the duration is set here; the target has to be given to the effect before it has
    // anywhere to fly.
    reward.gameObject().addComponent<StarEffect>().time = kRewardFlightSeconds;
}

void buildShopPlaceholder(GameObject& popup, const char* title, const char* icon) {
    makeBackdrop(popup);
    w::makeImage(popup, "Panel", "UI/panel_small", {0, 0}, {720, 480});
    w::makeLabel(popup, "Title", title, 60, {0, -140}, {540, 80});
    w::makeImage(popup, "Icon", hudSprite(icon), {0, -10}, {130, 130});
    w::makeLabel(popup, "Message", "The shop opens soon", 40, {0, 110}, {560, 60});
    // The button's centre is 30 in from the panel's corner both ways, so at 110 wide it sticks out
    // 25 past the top and right edges.
    engine::Image& close =
        w::makeImage(popup, "Close", "UI/button_round_close", {330, -210}, {110, 110});
    close.gameObject().addComponent<engine::Button>().addListener(closes(popup));
}

}  // namespace

// A template builder takes just the root object, so the small lambdas supply the sprite, title or
// icon that sets the variants apart.
void registerProgressTemplates(engine::World& world) {
    engine::Resources& resources = world.resources();
    resources.registerTemplate("Game/LevelUp", buildLevelUp);
    resources.registerTemplate("Game/CoinEffect",
                               [](GameObject& root) { buildRewardFlight(root, "coin"); });
    resources.registerTemplate("Game/GemsEffect",
                               [](GameObject& root) { buildRewardFlight(root, "gem"); });
    resources.registerTemplate(GlobalFunctions::kCoinShop, [](GameObject& root) {
        buildShopPlaceholder(root, "Coin shop", "coin");
    });
    resources.registerTemplate(GlobalFunctions::kGemShop, [](GameObject& root) {
        buildShopPlaceholder(root, "Gem shop", "gem");
    });
}

}  // namespace game
