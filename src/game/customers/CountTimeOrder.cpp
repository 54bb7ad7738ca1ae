/*
 * Drains an order's patience bar frame by frame and latches the marks for falling below a half and
 * a quarter. Each update handles a refill request first, then the marks, then the drain, so a mark
 * is set on the update after the bar crosses its threshold.
 */
#include "game/customers/CountTimeOrder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/tutorial/TutorialController.h"

namespace game {

float CountTimeOrder::fill() const {
    // The image's amount wins over `fill_` when there is one.
    const engine::Image* bar = img.get();
    return bar ? bar->fillAmount() : fill_;
}

void CountTimeOrder::setFill(float amount) {
    fill_ = std::clamp(amount, 0.0f, 1.0f);
    engine::Image* bar = img.get();
    if (!bar) return;
    bar->setFillAmount(fill_);
    // Green while the tip is still to be had, orange past half, red when the customer fumes.
    bar->setColor(fill_ >= 0.5f ? kCalm : fill_ >= 0.25f ? kImpatient : kFuming);
}

void CountTimeOrder::onEnable() {
    state50 = false;
    state25 = false;
    setFill(1.0f);
    imageFillAmount = 1.0f;
}

void CountTimeOrder::update() {
    // Stands before the pause check, so a refill works while paused too.
    if (ResetTime) {
        setFill(1.0f);
        ResetTime = false;
        state50 = false;
        state25 = false;
    }
    if (fill() < 0.5f) state50 = true;
    if (fill() < 0.25f) state25 = true;
    // The bar waits out the tutorial.
    using State = GameSetting::GameState;
    if (GameSetting::_gameState == State::isPause || GameSetting::_gameState == State::isGameover ||
        TutorialController::running()) {
        return;
    }
    if (_TimeWait <= 0.0f) return;
    // With _fillmount 1, _TimeWait 20 and a frame of 0.5 seconds, the bar loses 0.025.
    setFill(fill() - (_fillmount / _TimeWait) * world().time().deltaTime());
    imageFillAmount = fill();
}

}  // namespace game
