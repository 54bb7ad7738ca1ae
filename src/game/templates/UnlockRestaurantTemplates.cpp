/*
 * Builds the popups for unlocking a restaurant, announcing a new one and pointing to the next one,
 * and registers them under their scene names. Each builder adds its component to the root, lays
 * out the shared card and picture, and stores handles to the parts the component will change. The
 * buttons call back into that component, so it has to be added before they are made.
 */
#include "game/templates/UnlockRestaurantTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/SceneNames.h"
#include "game/meta/NextWorldPopup.h"
#include "game/meta/UnlockRestaurant.h"
#include "game/templates/PrePlayTemplate.h"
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

// The title height and the close buttons' corner follow from this size; the other widgets have
// fixed offsets. At 780 high the title lands at -390 + 68.25 - 6 = -327.75.
constexpr Vec2 kPanelSize{960, 780};
// The title sits on the panel art's own band (centre 56 of 640 from the top).
constexpr float kTitleY = -kPanelSize.y / 2 + kPanelSize.y * 56.0f / 640.0f - 6;
constexpr Vec2 kPictureSize{360, 270};

// The shaded backdrop and the titled card every restaurant popup sits on.
GameObject& buildCard(GameObject& root, std::string title) {
    // The backdrop comes first so that the card is drawn over it.
    PopupPresenter::present(root);
    // The name "Panel" is the first part of the button paths in the header, such as
    // "Panel/BuyBtn", so renaming it here would break lookups through them.
    GameObject& panel =
        w::makeImage(root, "Panel", "UI/panel_popup", {0, 0}, kPanelSize).gameObject();
    w::makeLabel(panel, "Title", std::move(title), 56, {0, kTitleY}, {520, 80});
    return panel;
}

engine::Image& buildPicture(GameObject& panel, float y) {
    // The well is 40 wider and 20 higher than the picture, 400 by 290, which leaves a rim of 20 at
    // the sides and 10 above and below.
    w::makeRect(panel, "PictureWell", kCreamDeep, {0, y},
                {kPictureSize.x + 40, kPictureSize.y + 20}, 30);
    // The component shows the right restaurant when it starts.
    engine::Image& picture =
        w::makeImage(panel, "RestaurantImage", restaurantFrontSprite(2), {0, y}, kPictureSize);
    picture.raycastTarget = false;
    // The box is 4:3, and a picture of another shape keeps its proportions inside it instead of
    // being stretched.
    picture.preserveAspect = true;
    return picture;
}

void buildPrice(GameObject& panel, UnlockRestaurant& unlock) {
    // Both prices are built by one loop body. An entry gives the label's name, its icon, its x and
    // the UnlockRestaurant field to fill; "coinsCost" yields a well named "coinsCostWell" at -170.
    for (const auto& [name, icon, x, field] :
         {std::tuple{"coinsCost", "coin", -170.0f, &UnlockRestaurant::coinsCost},
          std::tuple{"gemsCost", "gem", 170.0f, &UnlockRestaurant::gemsCost}}) {
        GameObject& well =
            w::makeRect(panel, std::string(name) + "Well", kCreamDeep, {x, 130}, {300, 80}, 36)
                .gameObject();
        w::makeImage(well, "Icon", hudSprite(icon), {-105, 0}, {70, 70}).raycastTarget = false;
        // The label shows "0" until something writes to it through this handle.
        unlock.*field =
            w::makeLabel(well, name, "0", 48, {30, 0}, {200, 64}).handleAs<engine::Label>();
    }
}

void buildUnlock(GameObject& root) {
    auto& unlock = root.addComponent<UnlockRestaurant>();
    unlock.RestaurantImages = unlockableRestaurantFronts();
    GameObject& panel = buildCard(root, "UNLOCK NOW");
    unlock.RestaurantImage = buildPicture(panel, -60).handleAs<engine::Image>();
    buildPrice(panel, unlock);
    w::makeButton(panel, "BuyBtn", "UI/button_green", "Unlock", {0, 250},
                  w::calls(unlock, &UnlockRestaurant::unlockRestaurants));
    // Half the panel's width and height, 480 and 390, are passed so that the button is placed from
    // the panel's corner.
    popup_parts::makeCloseButton(panel, kPanelSize.x / 2, kPanelSize.y / 2,
                                 w::calls(unlock, &UnlockRestaurant::closePopup));
}

void buildUnlockComplete(GameObject& root) {
    auto& complete = root.addComponent<UnlockRestaurantComplete>();
    complete.RestaurantImages = unlockableRestaurantFronts();
    // Names the popup that belongs after the announcement, here the pre-play one.
    complete.PopupToShow = names::prePlayPopup;
    GameObject& panel = buildCard(root, "NEW RESTAURANT!");
    complete.RestaurantImage = buildPicture(panel, -70).handleAs<engine::Image>();
    complete.RestaurantName =
        popup_parts::makeText(panel, "RestaurantName", "", 48, {0, 130}, {800, 64})
            .handleAs<engine::Label>();
    // One of the two shows, in the same place.
    complete.btnOpenRestaurant =
        w::makeButton(panel, "btnOpenRestaurant", "UI/button_green", "Open", {0, 250},
                      w::calls(complete, &UnlockRestaurantComplete::OpenRestaurant))
            .gameObject()
            .handle();
    // Handles to the button objects are kept, not to their Button components, so that a whole
    // button can be switched on or off.
    complete.btnAwesome =
        w::makeButton(panel, "btnAwesome", "UI/button_orange", "Awesome!", {0, 250},
                      w::calls(complete, &UnlockRestaurantComplete::closePopup))
            .gameObject()
            .handle();
}

void buildNextWorld(GameObject& root) {
    auto& next = root.addComponent<NextWorldPopup>();
    GameObject& panel = buildCard(root, "NEXT RESTAURANT");
    next.RestaurantImage = buildPicture(panel, -85).handleAs<engine::Image>();
    next.RestaurantName =
        w::makeLabel(panel, "RestaurantName", "", 48, {0, 90}, {800, 64}).handleAs<engine::Label>();
    engine::Label& message = popup_parts::makeText(panel, "Message", "", 30, {0, 160}, {840, 80});
    // The text starts empty and its length is not known here, so it may break into lines within
    // the 840 by 80 box.
    message.wrap = true;
    next.Message = message.handleAs<engine::Label>();
    // The object's name must match kNextWorldUnlock in the header, "Panel/btnUnlockNow".
    next.btnUnlockNow = w::makeButton(panel, "btnUnlockNow", "UI/button_green", "Unlock", {0, 260},
                                      w::calls(next, &NextWorldPopup::unlockNow))
                            .gameObject()
                            .handle();
    popup_parts::makeCloseButton(panel, kPanelSize.x / 2, kPanelSize.y / 2,
                                 w::calls(next, &NextWorldPopup::closePopup));
}

}  // namespace

void registerUnlockRestaurantTemplates(engine::World& world) {
    world.resources().registerTemplate(names::unlockRestaurantPopup, buildUnlock);
    world.resources().registerTemplate(names::unlockRestaurantCompletePopup, buildUnlockComplete);
    world.resources().registerTemplate(names::nextWorldPopup, buildNextWorld);
}

}  // namespace game
