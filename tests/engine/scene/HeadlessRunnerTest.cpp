/*
 * Checks that a stop check, shared by all runners through a static setter, ends a run by an
 * exception between frames.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"

namespace {

struct FrameCounter : engine::Component {
    int updates = 0;
    void update() override { ++updates; }
};

int framesBeforeStop = 0;

bool stopAfterCountdown() {
    // With a start value of 3, the checks see 3, 2 and 1 and let three frames run, then see 0 and
    // stop. The value goes on falling, so later checks stop too.
    return framesBeforeStop-- <= 0;
}

// Clears the check even when an assertion leaves the test early, so other runners are unaffected.
class StopCheckGuard {
public:
    explicit StopCheckGuard(bool (*check)()) { engine::HeadlessRunner::setStopCheck(check); }
    ~StopCheckGuard() { engine::HeadlessRunner::setStopCheck(nullptr); }
    StopCheckGuard(const StopCheckGuard&) = delete;
    StopCheckGuard& operator=(const StopCheckGuard&) = delete;
};

// A quit signal reaches whichever loop drives the world, between two of its frames.
TEST(HeadlessRunner, AStopCheckEndsTheRunBeforeTheNextFrame) {
    engine::World world;
    auto& counter = world.createObject("Counter").addComponent<FrameCounter>();
    engine::HeadlessRunner run(world);
    run.frames(1);  // the counter starts
    const int before = counter.updates;

    const StopCheckGuard guard(stopAfterCountdown);
    framesBeforeStop = 3;
    EXPECT_THROW(run.seconds(10.0), engine::HeadlessRunner::Stopped);
    EXPECT_EQ(counter.updates - before, 3);
    EXPECT_THROW(run.tapAt({10, 10}), engine::HeadlessRunner::Stopped);
    EXPECT_EQ(counter.updates - before, 3) << "no frame once stopped";
}

}  // namespace
