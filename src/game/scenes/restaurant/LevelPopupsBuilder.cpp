#include "game/scenes/restaurant/LevelPopupsBuilder.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/level/CustomerBuyTime.h"
#include "game/level/PauseGame.h"
#include "game/progress/GlobalFunctions.h"
#include "game/scenes/RestaurantScene.h"
#include "game/scenes/restaurant/GameWinBuilder.h"
#include "game/ui/WidgetFactory.h"

namespace game::restaurant {
namespace {

using engine::Color;
using engine::GameObject;
namespace w = widgets;

constexpr Color kShade = Color::hex(0x4A2A1A, 0.6f);

// Hidden, with a backdrop that dims the level and keeps taps from reaching it.
GameObject& makePopup(GameObject& canvas, const char* name) {
    GameObject& popup = w::makeNode(canvas, name, {0, 0}, {1920, 1080});
    w::makeRect(popup, "Backdrop", kShade, {0, 0}, {1920, 1080});
    popup.setActive(false);
    return popup;
}

// A small window with a ribbon title and one line of text.
GameObject& makeMessageWindow(GameObject& popup, const char* title, const char* message) {
    GameObject& window = w::makeNode(popup, levelNames::popupWindow, {0, 0}, {760, 520});
    w::makeImage(window, "Panel", "UI/panel_small", {0, 0}, {760, 520});
    w::makeImage(window, "Ribbon", "UI/ribbon", {0, -250}, {600, 118});
    w::makeLabel(window, "Title", title, 60, {0, -262}, {480, 80});
    w::makeLabel(window, "Message", message, 40, {0, -90}, {640, 60});
    return window;
}

GameObject& buildPause(GameObject& canvas) {
    GameObject& popup = makePopup(canvas, "PausePopup");
    GameObject& window = makeMessageWindow(popup, "Paused", "Your customers will wait.");
    auto& pause = popup.addComponent<PauseGame>();
    w::makeButton(window, "Continue", "UI/button_green", "Continue", {0, 130},
                  [pause = pause.handleAs<PauseGame>()] {
                      if (auto* p = pause.get()) p->ContinueGame();
                  });
    return popup;
}

GameObject& buildOffer(GameObject& canvas) {
    GameObject& popup = makePopup(canvas, "CustomerBuyTime");
    GameObject& window = makeMessageWindow(popup, "So close!", "The level is slipping away!");
    auto& offer = popup.addComponent<CustomerBuyTime>();
    GameObject& goal = w::makeNode(window, "GoalRow", {0, 5}, {520, 90});
    w::makeImage(goal, "Coin", "Graphics/INGAME Top GUI/coin", {-150, 0}, {76, 76}).raycastTarget =
        false;
    offer.Goal =
        w::makeLabel(goal, "Goal", "0/0", 52, {20, 0}, {240, 70}).handleAs<engine::Label>();
    GameObject& holder = w::makeNode(goal, "LevelTypeContainer", {190, 0}, {90, 90});
    w::makeImage(holder, "Holder", "Graphics/INGAME Top GUI/goal_holder", {0, 0}, {90, 90})
        .raycastTarget = false;
    for (const char* icon : GlobalFunctions::kLevelTypeIcons) {
        w::makeImage(holder, icon, std::string("Graphics/INGAME Top GUI/") + icon, {0, 0}, {66, 66})
            .gameObject()
            .setActive(false);
    }
    offer.LevelTypeContainer = holder.handle();
    w::makeButton(window, levelNames::declineExtraTime, "UI/button_orange", "No thanks", {0, 130},
                  [offer = offer.handleAs<CustomerBuyTime>()] {
                      if (auto* o = offer.get()) o->LoseAndHide();
                  });
    return popup;
}

// The end of a level as its banner left it: the result screens take this place.
GameObject& buildResult(GameObject& canvas, const char* name, const char* banner,
                        const char* title) {
    GameObject& popup = makePopup(canvas, name);
    GameObject& art = w::makeImage(popup, "Banner", banner, {0, -40}, {1100, 360}).gameObject();
    w::makeLabel(art, "Title", title, 88, {0, 50}, {820, 110});
    return popup;
}

}  // namespace

void buildLevelPopups(GameObject& canvas, RestaurantManager& manager) {
    manager.popupPause = buildPause(canvas).handle();
    manager._CusBuyTime = buildOffer(canvas).handle();
    GameObject& won = makePopup(canvas, "GameWin");
    buildGameWin(won);
    manager._gameWin = won.handle();
    manager._gameLose =
        buildResult(canvas, "GameLost", "Graphics/Banners/banner_lose", "Level failed").handle();
}

}  // namespace game::restaurant
