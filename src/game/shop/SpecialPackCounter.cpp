/*
 * Shows an offer's remaining time on a label, moving the end time on by whole offers once game
 * time reaches it.
 */
#include "game/shop/SpecialPackCounter.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"

namespace game {

// 3725.9 seconds are cut to 3725 and give "01:02:05"; zero and negative times give "00:00:00".
std::string SpecialPackCounter::format(double secondsLeft) {
    const long whole = secondsLeft > 0.0 ? static_cast<long>(std::floor(secondsLeft)) : 0L;
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

void SpecialPackCounter::start() {
    if (!TimerText) {
        engine::log().error("SpecialPackCounter: no TimerText on " + engine::pathOf(gameObject()));
    }
}

void SpecialPackCounter::update() {
    const double now = world().time().time();
    // A long pause of the frame loop may pass more than one whole offer.
    while (startTime - now <= 0.0) startTime += kOfferSeconds;
    // The difference is above 0 here: at game time 86400 the end has moved to 172800 and the label
    // reads "24:00:00".
    if (engine::Label* label = TimerText.get()) label->text = format(startTime - now);
}

}  // namespace game
