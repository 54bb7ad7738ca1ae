/*
 * Builds the level-won window and wires it to GameWin: the component is added first, then the
 * parts are built and the handles it needs are stored in its fields. Amounts start at "0" and the
 * level goal icons start hidden, leaving the actual result to be filled in later. Button presses
 * reach GameWin's methods through a handle.
 */
#include "game/scenes/restaurant/GameWinBuilder.h"

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "game/level/GameWin.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/Palette.h"
#include "game/ui/StarReveal.h"
#include "game/ui/WidgetFactory.h"

namespace game::restaurant {
namespace {

using palette::hudSprite;
using palette::kCocoa;
using palette::kCreamDeep;

using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

// With centres at x -245 and 245, cards 450 wide span -470 to -20 and 20 to 470, leaving 40
// between them.
constexpr Vec2 kCardSize{450, 270};
constexpr float kRowGap = 82.0f;

using ButtonCall = void (GameWin::*)();

// Captures the handle by value, so the listener stays valid on its own and does nothing once the
// GameWin component is gone.
std::function<void()> calls(engine::Handle<GameWin> popup, ButtonCall call) {
    return [popup, call] {
        if (GameWin* self = popup.get()) (self->*call)();
    };
}

// Cocoa words on the cream card, left aligned.
void makeCaption(GameObject& parent, const char* text, Vec2 centre, Vec2 size) {
    engine::Label& caption = w::makeLabel(parent, "Caption", text, 36, centre, size);
    caption.setColor(kCocoa);
    caption.outlineWidth = 0.0f;
    caption.hAlign = engine::HAlign::Left;
}

// One line of a results card: a picture, what it counts, and the amount on the right.
engine::Handle<engine::Label> makeRow(GameObject& card, const char* name, const char* icon,
                                      const char* caption, int row) {
    // Rows 0, 1 and 2 sit at y -82, 0 and 82 around the card's centre. Each is 76 high, so 6 stay
    // free between them, and a fourth row would run past the edge of the 270 high card.
    const float y = (static_cast<float>(row) - 1.0f) * kRowGap;
    GameObject& line = w::makeNode(card, name, {0, y}, {kCardSize.x - 40, 76});
    w::makeImage(line, "Icon", hudSprite(icon), {-170, 0}, {68, 68}).raycastTarget = false;
    makeCaption(line, caption, {-20, 0}, {220, 60});
    // This box spans x 35 to 205 and overlaps the caption's, which ends at 90; their opposite
    // alignments keep short texts apart.
    engine::Label& amount = w::makeLabel(line, "Amount", "0", 50, {120, 0}, {170, 70});
    amount.hAlign = engine::HAlign::Right;
    return amount.handleAs<engine::Label>();
}

GameObject& makeCard(GameObject& window, const char* name, float x) {
    return w::makeRect(window, name, kCreamDeep, {x, 60}, kCardSize, 30).gameObject();
}

void buildResults(GameObject& window, GameWin& popup) {
    GameObject& earned = makeCard(window, "Earned", -245);
    popup.txtCoins = makeRow(earned, "Coins", "coin", "Coins", 0);
    popup.txtGems = makeRow(earned, "Gems", "gem", "Gems", 1);
    popup.txtXP = makeRow(earned, "Experience", "xp_star", "Experience", 2);

    GameObject& service = makeCard(window, "Service", 245);
    popup.coinTips = makeRow(service, "Tips", "coin", "Tips", 0);
    popup.clientServed = makeRow(service, "Customers", "customers_icon", "Customers", 1);
    // Takes the place of row 2, at (2 - 1) * 82 = 82, but ends in an icon instead of an amount, so
    // makeRow does not fit.
    GameObject& goal = w::makeNode(service, "Goal", {0, kRowGap}, {kCardSize.x - 40, 76});
    makeCaption(goal, "Level goal", {-60, 0}, {300, 60});
    GameObject& holder =
        w::makeImage(goal, "LevelTypeContainer", hudSprite("goal_holder"), {155, 0}, {84, 84})
            .gameObject();
    // The icons are stacked on one spot, hidden and named after themselves, so the one for the
    // level can be found by name and shown.
    for (const char* icon : GlobalFunctions::kLevelTypeIcons) {
        w::makeImage(holder, icon, hudSprite(icon), {0, -2}, {62, 62})
            .gameObject()
            .setActive(false);
    }
    popup.LevelType = holder.handle();
}

// The wallet takes the place of the level's coins plaque in the top bar's corner.
void buildWallet(GameObject& popup, GameWin& controller) {
    // Parented to the popup rather than the window, so moving or scaling the window leaves it in
    // place.
    GameObject& wallet = w::makeNode(popup, "Wallet", {-620, -482}, {620, 100});
    w::makeImage(wallet, "Panel", hudSprite("topbar_panel"), {0, 0}, {620, 100});
    w::makeImage(wallet, "Icon", hudSprite("coin"), {-250, 0}, {84, 84}).raycastTarget = false;
    controller.coinsGlobal =
        w::makeLabel(wallet, "coinsGlobal", "0", 52, {30, -4}, {420, 70}).handleAs<engine::Label>();
}

// A wider pill than the usual button: the ad, "x2" and the coins it doubles.
void buildDoubleCoins(GameObject& window, GameWin& controller) {
    // Spans y 205 to 325, just under the cards, which end at 195.
    GameObject& face =
        w::makeImage(window, GameWin::kDoubleCoinsButton, "UI/button_blue", {0, 265}, {480, 120})
            .gameObject();
    face.addComponent<engine::Button>().addListener(
        calls(controller.handleAs<GameWin>(), &GameWin::DoubleCoins));
    w::makeImage(face, "Video", "UI/icon_video", {-165, -10}, {78, 78}).raycastTarget = false;
    w::makeLabel(face, "Times", "x2", 52, {-70, -10}, {90, 70});
    w::makeImage(face, "Coin", hudSprite("coin"), {15, -10}, {64, 64}).raycastTarget = false;
    controller.coinsLevel =
        w::makeLabel(face, "coinsLevel", "0", 52, {125, -10}, {150, 70}).handleAs<engine::Label>();
    // The whole button is kept as well as its amount label, so the controller can reach both.
    controller.DoubleCoinsBtn = face.handle();
}

}  // namespace

void buildGameWin(GameObject& popup) {
    auto& controller = popup.addComponent<GameWin>();
    const auto self = controller.handleAs<GameWin>();
    buildWallet(popup, controller);

    GameObject& window = w::makeNode(popup, GameWin::kWindow, {0, 0}, {1100, 1080});
    w::makeImage(window, "Panel", "UI/panel_popup", {0, 120}, {1060, 780});
    // The banner reaches from y -425 to -65 and overlaps the panel, whose top is at -270, so it is
    // made after the panel.
    GameObject& banner =
        w::makeImage(window, "Banner", "Graphics/Banners/banner_win", {0, -245}, {1100, 360})
            .gameObject();
    w::makeLabel(banner, "Title", "Level complete!", 80, {0, 50}, {820, 110});
    controller.Star = makeWonStars(banner, {0, 0});

    buildResults(window, controller);
    buildDoubleCoins(window, controller);
    w::makeButton(window, GameWin::kReplayButton, "UI/button_orange", "Replay", {-200, 420},
                  calls(self, &GameWin::Replay));
    w::makeButton(window, GameWin::kNextButton, "UI/button_green", "Next", {200, 420},
                  calls(self, &GameWin::GoNext));
}

}  // namespace game::restaurant
