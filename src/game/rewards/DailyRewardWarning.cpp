#include "game/rewards/DailyRewardWarning.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
    hideWarningSign();
    GlobalFunctions::openPopup(world(), mapArrival::kDailyRewards);
}

DailyRewardWarning& DailyRewardWarning::build(engine::GameObject& canvas) {
    engine::Image& button =
        widgets::makeImage(canvas, kButton, "UI/button_calendar", {-700, -330}, {140, 140});
    auto& warning = button.gameObject().addComponent<DailyRewardWarning>();
    button.gameObject().addComponent<engine::Button>().addListener(
        widgets::calls(warning, &DailyRewardWarning::openCalendar));
    engine::Image& sign =
        widgets::makeImage(button.gameObject(), kSign, "UI/warning_sign", {48, -46}, {60, 60});
    sign.raycastTarget = false;
    sign.gameObject().setActive(false);
    warning.warningSign = sign.gameObject().handle();
    return warning;
}

}  // namespace game
