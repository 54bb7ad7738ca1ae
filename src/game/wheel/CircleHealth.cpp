/*
 * Each frame compares the world's clock with the moment of starting, takes health off as seconds
 * pass, writes the time left into two labels and sets the bar's fill. Time left is worked out
 * afresh from the start moment, so frame length adds no drift, whereas health is counted down step
 * by step.
 */
#include "game/wheel/CircleHealth.h"

#include <string>

#include "engine/core/World.h"
#include "engine/time/Clock.h"

namespace game {
namespace {

std::string twoDigits(int value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

void show(const engine::Handle<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.get()) l->text = std::move(text);
}

}  // namespace

void CircleHealth::start() {
    if (engine::GameObject* over = image.get()) over->setActive(false);
    NowDate = world().clock().now();
    changeinseconds = 0;
}

void CircleHealth::update() {
    timeGet();
    healthChange(health);
}

void CircleHealth::timeGet() {
    currentDate = world().clock().now();
    const auto gone = std::chrono::floor<std::chrono::seconds>(currentDate - NowDate);
    const int secondsPart = static_cast<int>(gone.count() % 60);
    // A slow frame that jumps from second 3 to second 6 still costs 1.
    if (secondsPart > changeinseconds) {
        health -= 1.0f;
        changeinseconds = secondsPart;
    }
    // What is left, as minutes and seconds of a clock: never a negative second.
    const auto left = std::chrono::seconds(minsDefine * 60 + secsDefine) - gone;
    // Flooring rounds towards the past: 55 seconds left gives 0 minutes, and -1 gives -1. So 00:00
    // is still shown at exactly zero, and the end comes a second later.
    mins = static_cast<int>(std::chrono::floor<std::chrono::minutes>(left).count());
    secs = static_cast<int>(left.count() - mins * 60);
    if (mins >= 0) {
        show(Mins, twoDigits(mins));
        show(Secs, twoDigits(secs));
        return;
    }
    if (engine::GameObject* over = image.get()) over->setActive(true);
    show(Secs, "00");
}

void CircleHealth::healthChange(float healthValue) {
    // Divident must not be zero.
    if (engine::Image* fill = bar.get()) fill->setFillAmount(healthValue / Divident);
}

}  // namespace game
