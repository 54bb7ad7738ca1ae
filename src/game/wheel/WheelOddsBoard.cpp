/*
 * Refreshes the percentage labels from the wheel's present rotation, doing nothing while that
 * rotation is unchanged.
 */
#include "game/wheel/WheelOddsBoard.h"

#include <cmath>
#include <string>

#include "game/wheel/spinner.h"

namespace game {

void WheelOddsBoard::update() {
    const spinner* spin = wheel.get();
    if (!spin) return;
    const float rotation = spin->transform().localRotation();
    if (shownFor_ == rotation) return;
    shownFor_ = rotation;
    const auto odds = wheelLayout::spinOdds(rotation);
    for (std::size_t i = 0; i < chances.size(); ++i) {
        if (engine::Label* label = chances.at(i).get()) {
            // Each share is rounded on its own: seven equal shares would read 14% each, 98 in all.
            label->text = std::to_string(std::lround(odds.at(i) * 100.0f)) + "%";
        }
    }
}

}  // namespace game
