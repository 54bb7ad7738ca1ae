/*
 * Answers a tap by comparing the current restaurant and level with the last ones, then either
 * forwards to the cross-promotion button's showPopup() or opens the next-world popup.
 */
#include "game/map/NextWorldBtn.h"

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/rewards/CrossPromoBtn.h"

namespace game {

void NextWorldBtn::NextWorldClick() {
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    // Past the last level of the last restaurant there is no next world to show.
    const int restaurant = LevelsSet::getCurrentRestaurant(w);
    // Both must match: the last level of an earlier restaurant still leads to the next-world
    // popup.
    if (restaurant == GameConstant::RestaurantsNumber &&
        GameConstant::isLastLevel(restaurant, LevelsSet::getCurrentLevelRestaurant(w))) {
        engine::GameObject* holder = CrossPromoBtn.get();
        auto* promotion = holder ? engine::requireComponent<game::CrossPromoBtn>(*holder) : nullptr;
        if (promotion) promotion->showPopup();
        if (!holder) engine::log().error("NextWorldBtn: no cross-promotion button");
        // Leaves even when no promotion could be shown, so the next-world popup stays closed here.
        return;
    }
    GlobalFunctions::openPopup(w, names::nextWorldPopup);
}

}  // namespace game
