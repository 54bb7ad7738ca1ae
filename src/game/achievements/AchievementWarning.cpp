/*
 * Decides, as the map's achievements button starts, whether its warning sign should be up.
 * Enabling reads the current restaurant and level, so it has to come before the start, which
 * judges the achievement rules against those two values. Results pass through the preference
 * store: one pass writes the reached state, a second looks for it. Pressing the button hides the
 * sign whatever is still unclaimed, and this class raises it again only on a later start.
 */
#include "game/achievements/AchievementWarning.h"

#include "engine/core/World.h"
#include "game/achievements/AchievementRules.h"
#include "game/achievements/Achievements.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/WidgetFactory.h"

namespace game {

void AchievementWarning::onEnable() {
    instance = handleAs<AchievementWarning>();
    currentRestaurant = LevelsSet::getCurrentRestaurant(world());
    currentRestaurantLevel = LevelsSet::getCurrentLevelRestaurant(world());
}

void AchievementWarning::start() {
    if (checkForNewAchievements()) {
        if (engine::GameObject* sign = achievementWarning.get()) sign->setActive(true);
    }
}

void AchievementWarning::evaluate(int index) {
    const AchievementRule& rule = kAchievementRules.at(static_cast<std::size_t>(index));
    engine::PreferenceStore& store = *world().preferences();
    const std::string key = keys::achievement(index);
    // A claimed achievement is left alone because its condition may well still hold: writing 1
    // over the stored 2 would offer the reward again.
    if (store.getInt(key) == Achievements::kClaimedState) return;
    if (achievementHolds(world(), rule, currentRestaurant, currentRestaurantLevel)) {
        store.setInt(key, Achievements::kReachedState);
    }
}

bool AchievementWarning::checkForNewAchievements() {
    for (int i = 0; i < kAchievementCount; ++i) evaluate(i);
    // The second pass reads the store, not this run's results, so an achievement reached earlier
    // and still unclaimed counts even if its condition no longer holds.
    const engine::PreferenceStore& store = *world().preferences();
    for (int i = 0; i < kAchievementCount; ++i) {
        if (store.getInt(keys::achievement(i)) == Achievements::kReachedState) return true;
    }
    return false;
}

void AchievementWarning::hideWarningSign() {
    if (engine::GameObject* sign = achievementWarning.get()) sign->setActive(false);
}

bool AchievementWarning::signShown() const {
    const engine::GameObject* sign = achievementWarning.get();
    return sign && sign->activeSelf();
}

void AchievementWarning::openAchievements() {
    GlobalFunctions::playButtonClick(world());
    hideWarningSign();
    GlobalFunctions::openPopup(world(), Achievements::kTemplate);
}

AchievementWarning& AchievementWarning::build(engine::GameObject& canvas) {
    const widgets::SignedButton made = widgets::makeSignedMapButton(
        canvas, kButton, "UI/button_achievements", {-855, -330}, kSign);
    auto& warning = made.button.addComponent<AchievementWarning>();
    made.button.addComponent<engine::Button>().addListener(
        widgets::calls(warning, &AchievementWarning::openAchievements));
    warning.achievementWarning = made.sign.handle();
    return warning;
}

}  // namespace game
