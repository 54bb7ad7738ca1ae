/*
 * Advances the frame clocks and turns scaled time into a number of fixed steps, carrying the
 * remainder below one step to the next frame. The state and restore methods copy the clocks out
 * and back in.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

int Time::beginFrame(float realDelta) {
    realtime_ += std::max(0.0f, realDelta);
    unscaledDeltaTime_ = std::clamp(realDelta, 0.0f, kMaxFrameDelta);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;

    fixedAccumulator_ += deltaTime_;
    // A small tolerance so that 0.02 s of accumulated float deltas counts as one step.
    constexpr double kEpsilon = 1e-6;
    int steps = 0;
    while (fixedAccumulator_ + kEpsilon >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    // True only when the step cap ended the loop. At scale 1, a frame of 0.25 s on an empty
    // backlog runs 8 steps (0.16 s), and the remaining 0.09 s is discarded.
    if (fixedAccumulator_ >= kFixedDeltaTime) fixedAccumulator_ = 0.0;  // drop the backlog
    return steps;
}

Time::State Time::state() const {
    // Filled by position, so the order must match the fields of State.
    return {deltaTime_,    unscaledDeltaTime_, timeScale_,        time_,
            unscaledTime_, realtime_,          fixedAccumulator_, frameCount_};
}

void Time::restore(const State& state) {
    deltaTime_ = state.deltaTime;
    unscaledDeltaTime_ = state.unscaledDeltaTime;
    timeScale_ = state.timeScale;
    time_ = state.time;
    unscaledTime_ = state.unscaledTime;
    realtime_ = state.realtime;
    fixedAccumulator_ = state.fixedAccumulator;
    frameCount_ = state.frameCount;
}

}  // namespace engine
