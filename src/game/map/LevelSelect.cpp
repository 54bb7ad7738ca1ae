/*
 * Turns the number in a button's object name into a level within its restaurant and two record
 * keys, then picks the button's look from which of those records the store holds. start() must
 * fill the keys and the unlocked restaurant before showLevelStats() reads them. startLevel() works
 * from the locker child's active state, so the look chosen earlier also decides whether a tap
 * counts.
 */
#include "game/map/LevelSelect.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "platform/Lives.h"

namespace game {

std::string LevelSelect::starPath(int star) {
    return std::string(kStars) + "/" + kStar + std::to_string(star);
}

void LevelSelect::start() {
    const std::optional<int> number = LevelsSet::numberInName(gameObject().name());
    if (!number) {
        engine::log().error("LevelSelect: no level number in \"" + engine::pathOf(gameObject()) +
                            "\"");
        return;
    }
    if (currentRestaurant < 2) {
        currentRestaurant = 1;
        LevelNbr = *number;
    } else {
        // Names count on across restaurants, so the blocks before this one are subtracted: with
        // blocks of 50, "Level53" in restaurant 2 would be 53 - 50 = 3.
        LevelNbr = *number - (currentRestaurant - 1) * GameConstant::RESTAURANT_MAX_LEVELS_OVERALL;
    }
    const int unlocked = GlobalFunctions::getUnlockedRestaurant(world());
    // A result of 0 counts as restaurant 1; otherwise not even the first restaurant's buttons
    // would pass the restaurantOpen test.
    UnlockedRestaurantNbr = unlocked == 0 ? 1 : unlocked;
    currentLevel = keys::levelRecord(currentRestaurant, LevelNbr);
    // For level 1 this names level 0, which is never stored.
    previousLevel = keys::levelRecord(currentRestaurant, LevelNbr - 1);
    showLevelStats();
}

void LevelSelect::showLevelStats() {
    const engine::PreferenceStore& prefs = *world().preferences();
    const bool restaurantOpen = currentRestaurant <= UnlockedRestaurantNbr;
    if (prefs.hasKey(currentLevel)) {
        // Element 1 of the record is the star count; a button has three.
        const std::vector<int> record = prefs.getIntArray(currentLevel);
        // A record without a second element shows no stars, and a count of 5 would be cut to 3,
        // since there is no fourth star child to switch on.
        const int stars = record.size() > 1 ? std::min(record[1], kStarCount) : 0;
        for (int star = 1; star <= stars; ++star) setChildActive(starPath(star).c_str(), true);
    } else if (currentLevel == keys::levelRecord(currentRestaurant, 1) && restaurantOpen) {
        // Level 1 has no level before it whose record could open it, so an open restaurant is
        // enough.
        placeMarker();
        setChildActive(kLocker, false);
        setChildActive(kShine, true);
    } else if (prefs.hasKey(previousLevel) && restaurantOpen) {
        placeMarker();
        setChildActive(kShine, true);
    } else {
        setChildActive(kLocker, true);
        setChildActive(kText, false);
    }
}

void LevelSelect::startLevel() {
    engine::GameObject* locker = engine::require(gameObject(), kLocker);
    // A missing locker child is treated like an active one: the tap does nothing.
    if (!locker || locker->activeSelf()) return;
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    // Checked before anything is stored, so a tap without lives leaves the current level and
    // restaurant unchanged.
    if (platform::Lives::current(w) < 1) {
        GlobalFunctions::openPopup(w, kLifeRefillPopup);
        return;
    }
    // LevelNbr is only unique within its restaurant, so both values are set, and before the popup
    // opens.
    LevelsSet::SetCurrentRestaurantLevel(w, LevelNbr);
    LevelsSet::SetCurrentRestaurant(w, "Restaurant" + std::to_string(currentRestaurant));
    GlobalFunctions::openPopup(w, names::prePlayPopup);
}

void LevelSelect::placeMarker() {
    engine::GameObject& marker = world().instantiate(kMarkerTemplate, &gameObject());
    marker.transform().setLocalPosition({0, engine::space::pixels(kMarkerLift)});
    marker.transform().setLocalRotation(0);
}

void LevelSelect::setChildActive(const char* path, bool active) {
    if (engine::GameObject* child = engine::require(gameObject(), path)) child->setActive(active);
}

}  // namespace game
