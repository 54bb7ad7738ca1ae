/*
 * Tells the player which restaurant comes after the highest unlocked one and offers the way to
 * open it. start works out NextRestaurant once and fills the picture and texts from it; unlockNow
 * later relies on that same number, with 0 standing for nothing left to open.
 */
#include "game/meta/NextWorldPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/meta/UnlockRestaurant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/ui/PopupPresenter.h"

namespace game {

// The stored value is raised to at least 1 before adding one, so a store holding 0 names
// restaurant 2, and one holding 3 names restaurant 4.
void NextWorldPopup::start() {
    // Restaurant 1 is open even in a store that does not say so yet.
    const int next = std::max(GlobalFunctions::getUnlockedRestaurant(world()), 1) + 1;
    NextRestaurant = next <= GameConstant::RestaurantsNumber ? next : 0;
    if (engine::GameObject* button = btnUnlockNow.get()) button->setActive(NextRestaurant != 0);
    // With every restaurant open, the last one stands for them all.
    const int pictured = NextRestaurant != 0 ? NextRestaurant : GameConstant::RestaurantsNumber;
    if (engine::Image* image = RestaurantImage.get()) {
        image->setSprite(restaurantFrontSprite(pictured));
    }
    engine::Label* name = RestaurantName.get();
    engine::Label* message = Message.get();
    if (!name || !message) return;
    if (NextRestaurant == 0) {
        name->text = "ALL OPEN!";
        message->text = "Every restaurant is open. Enjoy the cooking!";
        return;
    }
    // The tables start at entry 0, so restaurant 3 has index 2. The win condition belongs to the
    // restaurant before it, index 1; NextRestaurant is at least 2 here, so index - 1 cannot fall
    // below 0.
    const auto index = static_cast<std::size_t>(NextRestaurant - 1);
    name->text = std::string(GameConstant::RESTAURANT_NAME[index]);
    message->text = "Win level " + std::to_string(GameConstant::RESTAURANT_MAX_LEVELS[index - 1]) +
                    " of " + std::string(GameConstant::RESTAURANT_NAME[index - 1]) +
                    " or unlock it now";
}

void NextWorldPopup::unlockNow() {
    if (NextRestaurant == 0) return;  // the button is hidden then
    GlobalFunctions::playButtonClick(world());
    // The choice is stored before the popups open because PrePlayPopup and UnlockRestaurant both
    // read the current restaurant from LevelsSet in their start.
    LevelsSet::SetCurrentRestaurant(world(), "Restaurant" + std::to_string(NextRestaurant));
    LevelsSet::SetCurrentRestaurantLevel(world(), 1);
    GlobalFunctions::openPopup(world(), names::prePlayPopup);
    GlobalFunctions::openPopup(world(), names::unlockRestaurantPopup);
    PopupPresenter::close(gameObject());
}

void NextWorldPopup::closePopup() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

}  // namespace game
