/*
 * Steps a headless world in frames of 0.1 seconds and checks when delayed calls and coroutines
 * run, and what stops them. The tests schedule work through one component, advance the runner by a
 * number of frames, then look at counters or at the list of events the coroutines wrote. Frame
 * counts are chosen around the due times, so that too early, too late and too often all show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"

using engine::Coroutine;
using engine::GameObject;
using engine::HeadlessRunner;
using engine::World;

namespace {

// The coroutines add a word to events each time they get past a wait, so its content tells how far
// they came and in which order.
struct Host : engine::Component {
    std::vector<std::string> events;

    Coroutine waitScaled(float seconds) {
        co_await engine::WaitForSeconds(seconds);
        events.push_back("scaled");
    }
    Coroutine waitReal(float seconds) {
        co_await engine::WaitForSecondsRealtime(seconds);
        events.push_back("real");
    }
    Coroutine countFrames(int frames) {
        events.push_back("begin");
        co_await engine::WaitFrames(frames);
        events.push_back("frames");
        co_await engine::NextFrame();
        events.push_back("next");
    }
    // Stops itself while it is running, before its first wait. The code after the wait must then
    // never run.
    Coroutine stopSelfThenContinue() {
        stopAllCoroutines();
        co_await engine::NextFrame();
        events.push_back("ran after stop");
    }
};

struct SchedulingTest : testing::Test {
    World world;
    // Bound to the world above, which has to be declared first because members are built in order.
    HeadlessRunner run{world, 0.1f};
    GameObject& object = world.createObject("Host");
    Host& host = object.addComponent<Host>();
};

TEST_F(SchedulingTest, InvokeRunsOnceAfterItsDelay) {
    int calls = 0;
    // With frames of 0.1 the delay of 0.35 falls between the third frame, at 0.3, and the fourth,
    // at 0.4.
    host.invoke("go", 0.35f, [&] { ++calls; });
    EXPECT_TRUE(host.isInvoking("go"));
    run.frames(3);
    EXPECT_EQ(calls, 0);
    run.frames(1);
    EXPECT_EQ(calls, 1);
    run.frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.isInvoking("go"));
}

TEST_F(SchedulingTest, InvokeRepeatingKeepsItsRateAndCancelsByName) {
    int ticks = 0;
    int other = 0;
    host.invokeRepeating("tick", 0.0f, 0.5f, [&] { ++ticks; });
    host.invoke("other", 2.0f, [&] { ++other; });
    // The extra 0.05 keeps the calls due at 2.0 from hanging on the rounding of summed frame
    // times.
    run.seconds(2.05);
    EXPECT_EQ(ticks, 5);  // at 0, 0.5, 1.0, 1.5, 2.0
    host.cancelInvoke("tick");
    EXPECT_FALSE(host.isInvoking("tick"));
    EXPECT_EQ(other, 1);
    run.seconds(2.0);
    EXPECT_EQ(ticks, 5);
}

TEST_F(SchedulingTest, ACallMayCancelItselfAndScheduleAgain) {
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        // Cancels the entry that is being run, then adds a new one under the same name. The third
        // call adds none, so 20 frames, enough for many more, still end at 3.
        host.cancelInvoke("loop");
        if (calls < 3) host.invokeRepeating("loop", 0.1f, 0.1f, again);
    };
    host.invokeRepeating("loop", 0.1f, 0.1f, again);
    run.frames(20);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulingTest, TimeScaleZeroFreezesDelayedCallsAndScaledWaitsOnly) {
    int invoked = 0;
    host.invoke("later", 0.5f, [&] { ++invoked; });
    host.startCoroutine(host.waitScaled(0.5f));
    host.startCoroutine(host.waitReal(0.5f));
    bool tweenDone = false;
    world.tweens().moveLocal(object, {5, 0}, 0.5f).setUnscaledTime().setOnComplete([&] {
        tweenDone = true;
    });
    world.time().setTimeScale(0.0f);

    // Ten frames are one real second, twice the 0.5 the real-time wait and the unscaled tween
    // need, while the game clock stays at 0.
    run.frames(10);
    EXPECT_EQ(invoked, 0);
    EXPECT_THAT(host.events, testing::ElementsAre("real"));
    EXPECT_TRUE(tweenDone);
    EXPECT_EQ(object.transform().localPosition(), engine::Vec2(5, 0));
    EXPECT_DOUBLE_EQ(world.time().time(), 0.0);

    world.time().setTimeScale(1.0f);
    // None of the delay passed while frozen, so the full 0.5 is still to come; six frames give
    // 0.6.
    run.frames(6);
    EXPECT_EQ(invoked, 1);
    EXPECT_THAT(host.events, testing::ElementsAre("real", "scaled"));
}

TEST_F(SchedulingTest, CoroutineRunsAtOnceThenWaitsFrames) {
    host.startCoroutine(host.countFrames(3));
    // The body runs inside startCoroutine up to its first wait, before a frame has been stepped.
    EXPECT_THAT(host.events, testing::ElementsAre("begin"));
    run.frames(2);
    EXPECT_EQ(host.events.size(), 1u);
    run.frames(1);
    EXPECT_THAT(host.events, testing::ElementsAre("begin", "frames"));
    run.frames(1);
    EXPECT_THAT(host.events, testing::ElementsAre("begin", "frames", "next"));
}

TEST_F(SchedulingTest, CoroutinesAndCallsDieWithTheirObject) {
    int invoked = 0;
    host.invoke("later", 0.2f, [&] { ++invoked; });
    // The id is kept so that the world can be asked about the coroutine after its owner is
    // destroyed.
    const auto id = host.startCoroutine(host.waitScaled(0.2f));
    world.destroy(object);
    run.frames(5);
    EXPECT_EQ(invoked, 0);
    EXPECT_FALSE(world.coroutines().isRunning(id));
    EXPECT_EQ(world.coroutines().size(), 0u);
    EXPECT_EQ(world.delayedCalls().size(), 0u);
}

TEST_F(SchedulingTest, DeactivationStopsCoroutinesButNotDelayedCalls) {
    int invoked = 0;
    host.invoke("later", 0.2f, [&] { ++invoked; });
    host.startCoroutine(host.waitScaled(0.2f));
    object.setActive(false);
    // These frames outlast the 0.2 wait, and so do the five after reactivation: a coroutine that
    // was merely paused would write its event then.
    run.frames(5);
    object.setActive(true);
    run.frames(5);
    EXPECT_EQ(invoked, 1);
    EXPECT_TRUE(host.events.empty());
    // An id of 0 means that no coroutine was started.
    EXPECT_NE(host.startCoroutine(host.waitScaled(0.1f)), 0u);
    object.setActive(false);
    EXPECT_EQ(host.startCoroutine(host.waitScaled(0.1f)), 0u) << "an inactive object starts none";
}

TEST_F(SchedulingTest, ACoroutineCanStopItselfSafely) {
    host.startCoroutine(host.stopSelfThenContinue());
    run.frames(3);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(world.coroutines().size(), 0u);
}

}  // namespace
