#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

// The time left of a 24-hour offer, counted on game time from the app's start (so it starts
// again with every launch and stops while the game is paused). At 0 the offer is renewed for
// another 24 hours: the label never shows a negative time.
class SpecialPackCounter : public engine::Component {
public:
    static constexpr double kOfferSeconds = 86400.0;

    engine::Handle<engine::Label> TimerText;
    // The game time at which the offer ends.
    double startTime = kOfferSeconds;

    // "23:59:59" for 86399.6 seconds: whole seconds left, cut rather than rounded, so the
    // seconds never read 60.
    static std::string format(double secondsLeft);

protected:
    void start() override;
    void update() override;
};

}  // namespace game
