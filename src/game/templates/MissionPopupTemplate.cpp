/*
 * Builds the popup "Game/MissionPopup" and wires it to its MissionPopup component. The component
 * is added first, because the builders store handles to their widgets in its fields and the button
 * callbacks hold a handle to it. The booster cards come from one table, and each starts locked,
 * with its caption, stock and buttons hidden for the popup to reveal. Parts without a field are
 * named by MissionPopup's constants, so those names are as much a link to the popup as the handles
 * are.
 */
#include "game/templates/MissionPopupTemplate.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/meta/MissionPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/scenes/RestaurantScene.h"
#include "game/templates/TemplateArt.h"
#include "game/ui/Palette.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::hudSprite;
using palette::kCreamDeep;

using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

constexpr Vec2 kCardSize{280, 360};
constexpr Vec2 kSmallButtonSize{200, 76};
// Cards 280 wide stand 90 apart; the three reach 510 to either side of the centre, inside the
// panel's 600.
constexpr float kCardSpacing = 370.0f;

// One row of the card table. The object name and the type are separate because they can differ:
// the last card is the object "fastCooking", but its buttons pass on "fastCookBoost", which also
// picks its icon.
struct BoosterCard {
    const char* objectName;  // also the popup's field that points at it
    const char* type;        // what its buttons pass on
    const char* caption;
    int levelShow;  // the first level of restaurant 1 that offers it
    // A pointer to member, so that the loop over the table can store each card's handle in the
    // right field without a branch per booster.
    engine::Handle<GameObject> MissionPopup::*field;
};

constexpr std::array<BoosterCard, 3> kCards{{
    {"noBurnBoost", "noBurnBoost", "No burn", GameConstant::noBurnBoostLevelShow,
     &MissionPopup::noBurnBoost},
    {"profitBoost", "profitBoost", "Profit x2", GameConstant::profitBoostLevelShow,
     &MissionPopup::profitBoost},
    {"fastCooking", "fastCookBoost", "Fast cook", GameConstant::fastCookBoostLevelShow,
     &MissionPopup::fastCooking},
}};

using PopupCall = void (MissionPopup::*)(std::string_view);

// Makes a click handler that looks the popup up at the moment of the tap, so a tap after the popup
// is gone does nothing. The type is kept as a view, not a copy, so its text must outlive the
// button; the literals in kCards do.
std::function<void()> calls(engine::Handle<MissionPopup> popup, PopupCall call,
                            std::string_view type) {
    return [popup, call, type] {
        if (MissionPopup* self = popup.get()) (self->*call)(type);
    };
}

// A button smaller than the usual pill, for the booster cards.
engine::Image& makeSmallButton(GameObject& parent, std::string name, std::string_view sprite,
                               std::function<void()> onClick) {
    // The buy and the use button of a card both land on this spot, so the two should not be active
    // together.
    engine::Image& face = w::makeImage(parent, std::move(name), sprite, {0, 116}, kSmallButtonSize);
    face.gameObject().addComponent<engine::Button>().addListener(std::move(onClick));
    w::padTapArea(face.gameObject());
    return face;
}

// Builds one card and returns its root, whose handle the caller stores. The order of the children
// matters, since later ones cover earlier ones.
GameObject& buildCard(GameObject& popup, const BoosterCard& card, float x,
                      const engine::Handle<MissionPopup>& controller) {
    engine::Image& panel =
        w::makeImage(popup, card.objectName, boosterArt("booster_panel"), {x, 40}, kCardSize);
    GameObject& root = panel.gameObject();
    w::makeImage(root, "Icon", boosterArt(card.type), {0, -62}, {140, 140}).raycastTarget = false;
    // Shown with the booster; until then the locker names it.
    w::makeLabel(root, MissionPopup::kCaption, card.caption, 38, {0, 34}, {250, 50})
        .gameObject()
        .setActive(false);
    w::makeLabel(root, MissionPopup::kStock, "X0", 44, {100, -135}, {110, 60})
        .gameObject()
        .setActive(false);

    GameObject& buy = makeSmallButton(root, MissionPopup::kBuyButton, "UI/button_green",
                                      calls(controller, &MissionPopup::BuyBooster, card.type))
                          .gameObject();
    // The gem ends 22 left of the button's centre, exactly where the price label begins, so
    // widening either makes them overlap.
    w::makeImage(buy, "Gem", hudSprite("gem"), {-48, -5}, {52, 52}).raycastTarget = false;
    // The popup writes the price when it offers the booster.
    w::makeLabel(buy, MissionPopup::kCost, "", 40, {28, -5}, {100, 52});
    buy.setActive(false);

    GameObject& use = makeSmallButton(root, MissionPopup::kUseButton, "UI/button_orange",
                                      calls(controller, &MissionPopup::UseBooster, card.type))
                          .gameObject();
    w::makeLabel(use, "Label", "Use", 40, {0, -5}, {160, 52});
    use.setActive(false);

    // Last, so it covers the card and catches its taps until the booster is offered. Its
    // padlock hides the caption, so it names the booster again on the band below, and when
    // it opens.
    GameObject& locker =
        w::makeImage(root, MissionPopup::kLocker, boosterArt("booster_locker"), {0, 0}, kCardSize)
            .gameObject();
    // This caption has the same name as the one directly under the card, so a lookup has to start
    // from the right parent: the locker for this one, the card for the other.
    w::makeLabel(locker, MissionPopup::kCaption, card.caption, 34, {0, 98}, {250, 42});
    w::makeLabel(locker, "OpensAt", "From level " + std::to_string(card.levelShow), 28, {0, 134},
                 {250, 34})
        .setColor(kCreamDeep);
    return root;
}

void buildGoalRow(GameObject& popup, MissionPopup& controller) {
    w::makeRect(popup, "GoalWell", kCreamDeep, {0, -235}, {760, 120}, 30);
    w::makeLabel(popup, "Goal", "Goal", 52, {-250, -235}, {200, 70});
    w::makeImage(popup, "GoalCoin", hudSprite("coin"), {-90, -235}, {84, 84}).raycastTarget = false;
    controller.coinsGoal =
        w::makeLabel(popup, "coinsGoal", "0", 56, {60, -235}, {200, 70}).handleAs<engine::Label>();

    GameObject& holder =
        w::makeImage(popup, "LevelTypeContainer", hudSprite("goal_holder"), {260, -235}, {110, 110})
            .gameObject();
    // The icons lie on top of each other in the middle of the holder, all hidden. Showing one for
    // a level means activating the child with that name and leaving the others off.
    for (const char* icon : GlobalFunctions::kLevelTypeIcons) {
        w::makeImage(holder, icon, hudSprite(icon), {0, 0}, {80, 80}).gameObject().setActive(false);
    }
    controller.LevelTypeContainer = holder.handle();
}

void buildMissionPopup(GameObject& popup) {
    auto& controller = popup.addComponent<MissionPopup>();
    const auto self = controller.handleAs<MissionPopup>();

    // Dims the level and keeps its taps from reaching it while the popup is open.
    PopupPresenter::present(popup);
    w::makeImage(popup, "Panel", "UI/panel_popup", {0, 0}, {1200, 800});
    GameObject& ribbon =
        w::makeImage(popup, "Ribbon", "UI/ribbon", {0, -390}, {760, 160}).gameObject();
    controller.LevelTitle = w::makeLabel(ribbon, "LevelTitle", "Level 5", 64, {0, -10}, {560, 90})
                                .handleAs<engine::Label>();
    buildGoalRow(popup, controller);

    for (std::size_t i = 0; i < kCards.size(); ++i) {
        // The indices 0, 1 and 2 become -370, 0 and 370, so the middle card stands at the popup's
        // centre.
        const float x = (static_cast<float>(i) - 1.0f) * kCardSpacing;
        controller.*kCards[i].field = buildCard(popup, kCards[i], x, self).handle();
    }

    // Play goes through the controller's own hideMissionPopup instead of closing the popup
    // directly, and the handle makes a late tap harmless.
    w::makeButton(popup, levelNames::playButton, "UI/button_green", "Play", {0, 320}, [self] {
        if (MissionPopup* p = self.get()) p->hideMissionPopup();
    });
}

}  // namespace

void registerMissionPopupTemplate(engine::World& world) {
    world.resources().registerTemplate("Game/MissionPopup", buildMissionPopup);
}

}  // namespace game
