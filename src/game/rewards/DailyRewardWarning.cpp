/*
 * Puts the calendar button on the map and drives its badge. build() wires a press to
 * openCalendar() and hands the component its badge. start() lights the badge when the shared
 * DailyRewards model has a day to claim.
 */
#include "game/rewards/DailyRewardWarning.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/map/MapArrival.h"
#include "game/progress/GlobalFunctions.h"
#include "game/rewards/DailyRewards.h"
#include "game/ui/WidgetFactory.h"

namespace game {

void DailyRewardWarning::start() {
    // Otherwise the badge stays as its builder left it.
    if (DailyRewards::instance(world()).availableReward > 0) {
        if (engine::GameObject* sign = warningSign.get()) sign->setActive(true);
    }
}

void DailyRewardWarning::hideWarningSign() {
    if (engine::GameObject* sign = warningSign.get()) sign->setActive(false);
}

void DailyRewardWarning::openCalendar() {
    GlobalFunctions::playButtonClick(world());
    // The badge goes out on the press, not on the claim: closing the popup unclaimed does not
    // light it again here.
    hideWarningSign();
    GlobalFunctions::openPopup(world(), mapArrival::kDailyRewards);
}

DailyRewardWarning& DailyRewardWarning::build(engine::GameObject& canvas) {
    const widgets::SignedButton made =
        widgets::makeSignedMapButton(canvas, kButton, "UI/button_calendar", {-700, -330}, kSign);
    auto& warning = made.button.addComponent<DailyRewardWarning>();
    made.button.addComponent<engine::Button>().addListener(
        widgets::calls(warning, &DailyRewardWarning::openCalendar));
    warning.warningSign = made.sign.handle();
    return warning;
}

}  // namespace game
