/*
 * Steps a world by hand, one call per frame, and checks in which order the work of a frame runs
 * and how much time a frame may pass on. A component writes a word to a shared journal from its
 * hooks, timer, tweens and coroutine, and the test compares the journal with the expected
 * sequence. Step lengths are passed in, so the results do not depend on the machine's clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"

using engine::GameObject;
using testing::ElementsAre;

namespace {

// Writes each phase of the frame it takes part in.
struct Phases : engine::Component {
    std::vector<std::string>& log;
    explicit Phases(std::vector<std::string>& journal) : log(journal) {}
    void start() override {
        log.push_back("start");
        // The timer, the coroutine's wait and both tweens last zero seconds, so the journal shows
        // order alone and not differences in length.
        invoke("call", 0.0f, [this] { log.push_back("delayed call"); });
        startCoroutine(waitAFrame());
        world()
            .tweens()
            .value(&gameObject(), 0, 1, 0.0f, [this](float) { log.push_back("tween"); })
            .setOnComplete([this] { log.push_back("tween done"); });
        world().tweens().value(&gameObject(), 0, 1, 0.0f,
                               [this](float) { log.push_back("second tween"); });
    }
    void fixedUpdate() override { log.push_back("fixed"); }
    void update() override { log.push_back("update"); }
    void lateUpdate() override { log.push_back("late"); }
    engine::Coroutine waitAFrame() {
        co_await engine::WaitForSeconds(0.0f);
        log.push_back("coroutine");
    }
};

TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
    std::vector<std::string> journal;
    engine::World world;
    world.createObject("A").addComponent<Phases>(journal);
    world.step(0.02f);
    EXPECT_THAT(journal, ElementsAre("start", "fixed", "update", "delayed call", "tween",
                                     "second tween", "tween done", "late"))
        << "completions run after every tween moved";
    // Start, the timer and the tweens are used up by the first frame, which leaves the repeating
    // hooks and the coroutine.
    journal.clear();
    world.step(0.02f);
    EXPECT_THAT(journal, ElementsAre("fixed", "update", "coroutine", "late"))
        << "the coroutine that waited in the first frame resumes in the second";
}

TEST(FrameOrder, ACoroutineNeverResumesInTheFrameItSuspendedIn) {
    struct Starter : engine::Component {
        int resumed = 0;
        engine::Coroutine zeroWait() {
            co_await engine::WaitForSeconds(0.0f);
            ++resumed;
        }
        void update() override {
            // The count reads 2 in the second step, so the coroutine suspends there and may resume
            // in the third at the earliest.
            if (world().time().frameCount() == 2) startCoroutine(zeroWait());
        }
    };
    engine::World world;
    auto& s = world.createObject("A").addComponent<Starter>();
    world.step(0.02f);
    world.step(0.02f);
    EXPECT_EQ(s.resumed, 0);
    world.step(0.02f);
    EXPECT_EQ(s.resumed, 1);
}

TEST(FrameOrder, LongStallsAreCappedAndFixedStepsDoNotPileUp) {
    struct Counter : engine::Component {
        int fixed = 0;
        void fixedUpdate() override { ++fixed; }
    };
    engine::World world;
    auto& c = world.createObject("A").addComponent<Counter>();
    world.step(0.0f);
    world.step(3.0f);  // a three-second stall
    EXPECT_FLOAT_EQ(world.time().deltaTime(), engine::Time::kMaxFrameDelta);
    EXPECT_DOUBLE_EQ(world.time().realtimeSinceStartup(), 3.0)
        << "real time counts the stall in full";
    EXPECT_EQ(c.fixed, engine::Time::kMaxFixedStepsPerFrame);
    // One fixed step fits into 0.02 seconds; a backlog kept from the stall would add more than one
    // here.
    world.step(0.02f);
    EXPECT_EQ(c.fixed, engine::Time::kMaxFixedStepsPerFrame + 1)
        << "the rest of the backlog is dropped";
}

}  // namespace
