#pragma once

namespace game {

// The wheel's speed, in degrees per physics step: it ramps up from kStartSpeed by kRampStep
// a step until kRampTop, then runs down by `reducer` a step until it reaches 0 or below.
struct SpinMotion {
    static constexpr float kStartSpeed = 1.0f;
    static constexpr float kRampStep = 0.1f;
    static constexpr float kRampTop = 20.0f;
    static constexpr float kMinReducer = 0.01f;
    static constexpr float kMaxReducer = 0.5f;

    float multiplier = kStartSpeed;
    float reducer = kMinReducer;
    bool round1 = false;  // the ramp-up is over

    bool turning() const { return multiplier > 0.0f; }

    // A new spin from the start speed.
    void restart(float newReducer) {
        multiplier = kStartSpeed;
        reducer = newReducer;
        round1 = false;
    }

    void updateSpeed() {
        if (multiplier < kRampTop && !round1) {
            multiplier += kRampStep;
            return;
        }
        round1 = true;
        if (multiplier > 0.0f) multiplier -= reducer;
    }

    // The degrees still to turn from here until the wheel stops, step by step as the wheel
    // turns them.
    float remainingTurn() const {
        SpinMotion copy = *this;
        float degrees = 0.0f;
        while (copy.turning()) {
            degrees += copy.multiplier;
            copy.updateSpeed();
        }
        return degrees;
    }
};

}  // namespace game
