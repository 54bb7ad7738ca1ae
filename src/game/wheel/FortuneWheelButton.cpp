/*
 * Builds the map's wheel button and keeps its sign in step with whether a free spin waits. The
 * build step wires the click and hands the sign's handle to the component, whose update then polls
 * the spin state each frame.
 */
#include "game/wheel/FortuneWheelButton.h"

#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"
#include "game/templates/FortuneWheelTemplate.h"
#include "game/ui/WidgetFactory.h"
#include "game/wheel/WheelSpinCost.h"

namespace game {

void FortuneWheelButton::update() {
    engine::GameObject* sign = freeSign.get();
    if (!sign) return;
    const bool free = wheelSpinCost::freeSpinWaits(world());
    // The sign is touched just when the state changes, not every frame.
    if (sign->activeSelf() != free) sign->setActive(free);
}

void FortuneWheelButton::openWheel() {
    GlobalFunctions::playButtonClick(world());
    GlobalFunctions::openPopup(world(), kFortuneWheelTemplate);
}

FortuneWheelButton& FortuneWheelButton::build(engine::GameObject& canvas) {
    engine::Image& button =
        widgets::makeImage(canvas, kButton, "UI/button_wheel", {-855, -170}, {140, 140});
    auto& opener = button.gameObject().addComponent<FortuneWheelButton>();
    // The listener holds a handle, so a click after the opener is gone does nothing.
    button.gameObject().addComponent<engine::Button>().addListener(
        widgets::calls(opener, &FortuneWheelButton::openWheel));
    engine::Image& sign =
        widgets::makeImage(button.gameObject(), kFreeSign, "UI/badge_free", {40, -50}, {96, 48});
    // Taps on the sign fall through to the button.
    sign.raycastTarget = false;
    widgets::makeLabel(sign.gameObject(), "Label", "Free", 30, {0, -3}, {90, 40});
    opener.freeSign = sign.gameObject().handle();
    return opener;
}

}  // namespace game
