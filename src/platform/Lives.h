#pragma once

namespace engine {
class World;
}

namespace platform {

// Lives that come back with time, kept the way a lives package keeps them: at most
// kMaxLives, one more every kSecondsPerLife, and spells of infinite lives. The state lives in
// the world's preference store under the Lives_* keys and time comes from the world's clock.
// Time is counted from the last reading, and a clock that went backwards counts as no time
// passed, so turning the clock back neither gives lives nor stretches a wait.
class Lives {
public:
    static constexpr int kMaxLives = 5;
    static constexpr int kSecondsPerLife = 20 * 60;

    static constexpr const char* kCountKey = "Lives_Count";
    // Seconds still to wait for the next life, while below the maximum.
    static constexpr const char* kNextLifeKey = "Lives_NextLifeSeconds";
    static constexpr const char* kInfiniteKey = "Lives_InfiniteSeconds";
    // Unix seconds of the last reading, as decimal text (it does not fit an int).
    static constexpr const char* kLastSeenKey = "Lives_LastSeenTime";

    Lives() = delete;

    // Lives ready to play: kMaxLives while infinite lives run. A new player has them all.
    static int current(engine::World& world);
    static void fill(engine::World& world);
    // Spends one life; nothing is spent while infinite lives run. False when none was left.
    static bool consume(engine::World& world);
    // Adds `minutes` of infinite lives to any that are still running.
    static void grantInfinite(engine::World& world, int minutes);
    static int infiniteSecondsLeft(engine::World& world);
    // 0 when the lives are full.
    static int secondsToNextLife(engine::World& world);

private:
    struct State {
        int count = kMaxLives;
        int nextLifeSeconds = 0;
        int infiniteSeconds = 0;
    };
    // The stored state brought up to the clock's present, and stored back.
    static State refreshed(engine::World& world);
    static void store(engine::World& world, const State& state);
};

}  // namespace platform
