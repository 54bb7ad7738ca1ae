/*
 * Builds three popups about lives: the warning before leaving a level, the refill offer inside a
 * level and the refill offer on the map. Each puts its logic component on the popup object, lays
 * out the content on the panel from makeWindow and binds the buttons to the component's methods.
 * The two offers share makeLivesOffer and differ in their buttons and in which component closes
 * them.
 */
#include "game/templates/LivesTemplates.h"

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "game/level/LifeInGame.h"
#include "game/level/LoseLifeMessage.h"
#include "game/map/LevelSelect.h"
#include "game/map/LevelsController.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using engine::GameObject;
namespace w = widgets;

// The positions in the builders below are plain numbers chosen for this size, so a change here
// means moving the buttons too.
constexpr engine::Vec2 kPanelSize{820, 600};

// Backdrop and the titled panel, which holds the content.
GameObject& makeWindow(GameObject& popup, const char* title) {
    // Callers get the inner panel, so their positions count from its centre.
    PopupPresenter::present(popup);
    return w::makeTitledPanel(popup, "Panel", kPanelSize, title).panel;
}

// A heart with a number on it.
void makeHeart(GameObject& panel, const char* amount) {
    GameObject& heart =
        w::makeImage(panel, "Heart", "UI/heart", {0, -110}, {170, 170}).gameObject();
    // A child of the heart, so the number moves and scales with it.
    w::makeLabel(heart, "Amount", amount, 64, {0, -6}, {130, 80});
}

void buildLoseLifeMessage(GameObject& popup) {
    auto& notice = popup.addComponent<LoseLifeMessage>();
    GameObject& panel = makeWindow(popup, "Leave level?");
    makeHeart(panel, "-1");
    w::makeLabel(panel, "Message", "Leaving now costs you a life.", 42, {0, 40}, {720, 60});
    // Leave goes to the map, Stay just closes the popup.
    w::makeButton(panel, "Leave", "UI/button_orange", "Leave", {-190, 180},
                  w::calls(notice, &LoseLifeMessage::goToMap));
    w::makeButton(panel, "Stay", "UI/button_green", "Stay", {190, 180},
                  w::calls(notice, &LoseLifeMessage::closePopup));
}

// The wait for the next life and the price of filling them, kept up by the popup's
// LifeInGame.
LifeInGame& makeLivesOffer(GameObject& popup, GameObject& panel) {
    // Adds the component itself, so call it once per popup. Callers bind their buttons to the one
    // it returns.
    auto& lives = popup.addComponent<LifeInGame>();
    makeHeart(panel, "0");
    // The component keeps handles to this label and the cost label so that it can rewrite their
    // text later.
    lives.nextLife =
        w::makeLabel(panel, "NextLife", "", 40, {0, 25}, {720, 56}).handleAs<engine::Label>();
    GameObject& price = w::makeNode(panel, "Price", {0, 90}, {600, 70});
    w::makeLabel(price, "Caption", "Refill all lives for", 40, {-25, 0}, {420, 56});
    w::makeImage(price, "Gem", "Graphics/INGAME Top GUI/gem", {185, 0}, {60, 60}).raycastTarget =
        false;
    // Left aligned from x = 215, exactly where the gem ends, so longer prices grow away from it.
    engine::Label& cost = w::makeLabel(price, "coins", "0", 44, {260, 0}, {90, 60});
    cost.hAlign = engine::HAlign::Left;
    lives.coins = cost.handleAs<engine::Label>();
    return lives;
}

void makeCloseButton(GameObject& panel, std::function<void()> onClick) {
    // The centre is 25 px inside the panel's right edge at 410, so the 110 px button sticks out by
    // 30 px.
    engine::Image& close =
        w::makeImage(panel, "Close", "UI/button_round_close", {385, -200}, {110, 110});
    close.gameObject().addComponent<engine::Button>().addListener(std::move(onClick));
}

void buildLifeInGame(GameObject& popup) {
    GameObject& panel = makeWindow(popup, "Out of lives");
    LifeInGame& lives = makeLivesOffer(popup, panel);
    // Both buttons buy lives; the green one also resets the level.
    w::makeButton(panel, "Refill", "UI/button_blue", "Refill", {-190, 195},
                  w::calls(lives, &LifeInGame::buyLives));
    w::makeButton(panel, "RefillAndPlay", "UI/button_green", "Refill & play", {190, 195},
                  w::calls(lives, &LifeInGame::buyLivesAndResetLevel));
    makeCloseButton(panel, w::calls(lives, &LifeInGame::closePopup));
}

// The map's: the same offer, without a level to play again.
void buildLifeRefillMap(GameObject& popup) {
    GameObject& panel = makeWindow(popup, "Out of lives");
    LifeInGame& lives = makeLivesOffer(popup, panel);
    w::makeButton(panel, "Refill", "UI/button_green", "Refill", {0, 195},
                  w::calls(lives, &LifeInGame::buyLives));
    // On the map, closing goes through LevelsController, while LifeInGame on the same popup still
    // handles the purchase.
    auto& controller = popup.addComponent<LevelsController>();
    makeCloseButton(panel, w::calls(controller, &LevelsController::closeLevelPopup));
}

}  // namespace

// The names come from constants of the classes, so a renamed template stays in step with code that
// uses the same constant.
void registerLivesTemplates(engine::World& world) {
    engine::Resources& resources = world.resources();
    resources.registerTemplate(LoseLifeMessage::kTemplate, buildLoseLifeMessage);
    resources.registerTemplate(LifeInGame::kTemplate, buildLifeInGame);
    resources.registerTemplate(LevelSelect::kLifeRefillPopup, buildLifeRefillMap);
}

}  // namespace game
