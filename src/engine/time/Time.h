#pragma once

#include <cstdint>

namespace engine {

// Frame time of the world. Scaled time stops when the time scale is 0; unscaled and real
// time go on. Real time is what the frame loop feeds in, so a headless run stays
// deterministic.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Longest frame delta taken at once; a longer stall (a debugger, a suspended laptop)
    // does not make the game jump ahead.
    static constexpr float kMaxFrameDelta = 0.25f;
    // Fixed steps run per frame at most; the rest of the backlog is dropped.
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // Scaled delta of this frame; inside fixedUpdate, the fixed step.
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Scaled seconds since the world started.
    double time() const { return time_; }
    // Unscaled seconds: frame deltas capped at kMaxFrameDelta, like the scaled ones.
    double unscaledTime() const { return unscaledTime_; }
    // Real seconds as fed in, uncapped: a stall counts in full (real-time waits end on time).
    double realtimeSinceStartup() const { return realtime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    // Every clock and the fixed-step backlog, to carry a world's time on in another (a replay).
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double realtime = 0.0;
        double fixedAccumulator = 0.0;
        std::uint64_t frameCount = 0;
        bool operator==(const State&) const = default;
    };
    State state() const;
    // Between frames or in the end-of-frame flush, never inside a fixed step.
    void restore(const State& state);

private:
    friend class World;

    // Advances the clocks for a new frame and returns how many fixed steps are due.
    int beginFrame(float realDelta);

    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
