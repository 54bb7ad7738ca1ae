/*
 * Shows the achievements' rewards and states as rows and pays out a reward when it is claimed. On
 * start the rows are filled from the reward table and the preference store, where a missing key
 * means open. A claim finds its achievement through the name of the button's parent row, stores
 * the claimed state, adds the rewards and then starts their flight to the top bar. That last step
 * also swaps the row's buttons, so the list need not be filled again.
 */
#include "game/achievements/Achievements.h"

#include <array>
#include <string>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/core/GameConstant.h"
#include "game/core/SceneNames.h"
#include "game/map/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/PopupPresenter.h"
#include "game/ui/StarEffect.h"

namespace game {
namespace {

constexpr const char* kCashSound = "Sound/sound_cash";

void showNumber(engine::GameObject& row, const char* path, int value) {
    if (auto* label = engine::require<engine::Label>(row, path))
        label->text = std::to_string(value);
}

// Of the buttons found, the one whose name equals `shown` becomes active and the others inactive.
// The names are compared as text through string_view, since comparing the char pointers would test
// addresses.
void showOnly(engine::GameObject& row, const char* shown) {
    for (const char* button :
         {Achievements::kClaimOff, Achievements::kClaim, Achievements::kClaimed}) {
        if (engine::GameObject* object = engine::require(row, button)) {
            object->setActive(std::string_view(button) == shown);
        }
    }
}

}  // namespace

void Achievements::onEnable() {
    instance = handleAs<Achievements>();
    currentRestaurant = LevelsSet::getCurrentRestaurant(world());
    currentRestaurantLevel = LevelsSet::getCurrentLevelRestaurant(world());
}

void Achievements::start() {
    ProcessAchievements();
}

void Achievements::ProcessAchievements() {
    const engine::PreferenceStore& store = *world().preferences();
    for (std::size_t i = 0; i < AchievementsArray.size(); ++i) {
        engine::GameObject* row = AchievementsArray[i].get();
        // A lost row skips only itself and the index still moves on: with row 2 gone, row 3 keeps
        // reward 3 and key 3.
        if (!row) continue;
        const std::array<int, 3>& reward = GameConstant::AchievementList.at(i);
        showNumber(*row, kCoinsText, reward[0]);
        showNumber(*row, kGemsText, reward[1]);
        showNumber(*row, kXpValue, reward[2]);
        const std::string key = keys::achievement(static_cast<int>(i));
        // No key shows btn-claim-off, a stored 1 shows btn-claim, and any other stored value, such
        // as 2, shows btn-ok.
        if (!store.hasKey(key)) {
            showOnly(*row, kClaimOff);
        } else {
            showOnly(*row, store.getInt(key) == kReachedState ? kClaim : kClaimed);
        }
    }
}

void Achievements::processClaim(engine::GameObject& CurrentButton) {
    const engine::GameObject* row = CurrentButton.parent();
    const std::optional<int> index = row ? LevelsSet::numberInName(row->name()) : std::nullopt;
    if (!index || *index < 0 || *index >= static_cast<int>(GameConstant::AchievementList.size())) {
        engine::log().error("Achievements: no achievement for " + engine::pathOf(CurrentButton));
        return;
    }
    engine::World& w = world();
    // The row's name doubles as the store key, so it must equal what keys::achievement gives for
    // this index, or ProcessAchievements will not see the claim.
    w.preferences()->setInt(row->name(), kClaimedState);
    const std::array<int, 3>& reward =
        GameConstant::AchievementList.at(static_cast<std::size_t>(*index));
    GlobalFunctions::AddCoins(w, reward[0]);
    GlobalFunctions::AddGems(w, reward[1]);
    GlobalFunctions::AddGameXP(w, reward[2]);
    coinsGemsEffect(CurrentButton);
}

void Achievements::coinsGemsEffect(engine::GameObject& CurrentButton) {
    engine::World& w = world();
    if (TopMenuMap* bar = TopMenuMap::instance.get()) {
        engine::GameObject* canvas = engine::requireWithTag(w, names::canvas);
        const engine::Vec2 from = CurrentButton.transform().position();
        const struct {
            const char* effect;
            const char* counter;
        } flights[] = {{"Game/CoinEffect", TopMenuMap::kCoins},
                       {"Game/XpEffect", TopMenuMap::kXp},
                       {"Game/GemsEffect", TopMenuMap::kGems}};
        for (const auto& flight : flights) {
            engine::GameObject* target =
                engine::require(bar->gameObject(), TopMenuMap::iconPath(flight.counter));
            if (canvas && target) StarEffect::launch(*canvas, flight.effect, from, *target);
        }
        GlobalFunctions::playEffect(w, kCashSound);
    }
    // This stands outside the top bar check, so the row turns to claimed even where there is no
    // bar to fly the rewards to.
    CurrentButton.setActive(false);
    if (engine::GameObject* row = CurrentButton.parent()) {
        if (engine::GameObject* claimed = engine::require(*row, kClaimed)) claimed->setActive(true);
    }
}

void Achievements::closeAchievements() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

}  // namespace game
