/*
 * Checks when a component's hooks run as its object is created, switched off and on, copied from a
 * template and destroyed. Recorders write their hooks, prefixed with their own name, to the
 * fixture's journal and count updates and fixed steps, while the runner advances the world by
 * whole frames. On an active object awake and onEnable run as soon as the component is added, but
 * start waits for a frame, so the tests read the journal both before and after running one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "support/Lookups.h"
#include "support/Recorder.h"

using engine::GameObject;
using engine::HeadlessRunner;
using engine::World;
using testing::ElementsAre;
using testing_support::mustFind;
using testing_support::mustGet;
using testing_support::Recorder;

namespace {

struct LifecycleTest : testing::Test {
    std::vector<std::string> journal;  // outlives the world, whose teardown writes to it
    World world;
    // Declared after the world because it is built from it, and members are initialised in the
    // order of declaration.
    HeadlessRunner run{world};
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossTheLifeOfAComponent) {
    GameObject& object = world.createObject("A");
    Recorder& rec = object.addComponent<Recorder>(journal, "a");
    EXPECT_THAT(journal, ElementsAre("a.awake", "a.onEnable"));
    EXPECT_EQ(rec.updates, 0);

    run.frames(1);
    EXPECT_THAT(journal, ElementsAre("a.awake", "a.onEnable", "a.start"));
    EXPECT_EQ(rec.updates, 1);

    object.setActive(false);
    run.frames(2);
    EXPECT_EQ(rec.updates, 1) << "an inactive object is not updated";
    // Switching on again repeats onEnable, but neither awake nor start.
    object.setActive(true);
    run.frames(1);
    world.destroy(object);
    EXPECT_EQ(journal.back(), "a.onEnable") << "destroy waits for the end of the frame";
    run.frames(1);
    EXPECT_THAT(journal, ElementsAre("a.awake", "a.onEnable", "a.start", "a.onDisable",
                                     "a.onEnable", "a.onDisable", "a.onDestroy"));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsUntilActivated) {
    GameObject& parent = world.createObject("Parent");
    GameObject& child = world.createObject("Child", &parent);
    // Only the parent is switched off; the child's own flag stays on, yet its hooks are held back.
    parent.setActive(false);
    Recorder& rec = child.addComponent<Recorder>(journal, "c");
    run.frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.setActive(true);
    EXPECT_THAT(journal, ElementsAre("c.awake", "c.onEnable"));
    run.frames(1);
    EXPECT_THAT(journal, ElementsAre("c.awake", "c.onEnable", "c.start"));
    EXPECT_EQ(rec.updates, 1);
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    GameObject& object = world.createObject("A");
    Recorder& rec = object.addComponent<Recorder>(journal, "a");
    // Comes too late to prevent the first onEnable, which ran inside addComponent, but in time to
    // hold back start.
    rec.setEnabled(false);
    run.frames(2);
    EXPECT_THAT(journal, ElementsAre("a.awake", "a.onEnable", "a.onDisable"));
    rec.setEnabled(true);
    run.frames(1);
    EXPECT_THAT(journal,
                ElementsAre("a.awake", "a.onEnable", "a.onDisable", "a.onEnable", "a.start"));
}

TEST_F(LifecycleTest, TemplateCopyWakesAfterItsBuilderSetFields) {
    struct Configured : engine::Component {
        int value = 0;
        int seenAtAwake = -1;
        void awake() override { seenAtAwake = value; }
    };
    world.resources().registerTemplate("Game/Thing", [](GameObject& root) {
        // The field is set after addComponent returns and awake still sees 7, so a template copy
        // stays asleep until its builder is done. Had awake run inside addComponent, seenAtAwake
        // would be 0.
        root.addComponent<Configured>().value = 7;
        GameObject& child = root.world().createObject("Inner", &root);
        child.transform().setLocalPosition({2, 3});
    });
    GameObject& canvas = world.createObject("Canvas");
    canvas.transform().setLocalPosition({10, 0});
    GameObject& copy = world.instantiate("Game/Thing", &canvas);

    EXPECT_EQ(copy.name(), "Thing");
    EXPECT_EQ(copy.parent(), &canvas);
    EXPECT_EQ(mustGet<Configured>(copy).seenAtAwake, 7);
    EXPECT_EQ(mustFind(copy, "Inner").transform().position(), engine::Vec2(12, 3))
        << "the copy keeps its local placement under the new parent";
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    Recorder& rec = world.createObject("A").addComponent<Recorder>(journal, "a");
    run.frames(1);
    // Drops what the first frame counted, so that the ten frames below start from zero.
    rec.fixedSteps = 0;
    HeadlessRunner tenthSeconds(world, 0.1f);
    // Ten frames of 0.1 seconds make one second, and 50 fixed steps in it means 0.02 seconds for
    // each.
    tenthSeconds.frames(10);
    EXPECT_EQ(rec.fixedSteps, 50);

    world.time().setTimeScale(0.0f);
    tenthSeconds.frames(10);
    EXPECT_EQ(rec.fixedSteps, 50) << "no fixed steps while time is frozen";
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject& object = world.createObject("A");
    Recorder& rec = object.addComponent<Recorder>(journal, "a");
    Recorder* added = nullptr;
    rec.onUpdate = [&](Recorder& self) {
        // Adds on the first update only; otherwise each later update would add another recorder.
        if (!added) added = &self.gameObject().addComponent<Recorder>(journal, "b");
    };
    run.frames(1);
    EXPECT_EQ(added->updates, 0);
    EXPECT_EQ(journal.back(), "b.onEnable");
    run.frames(1);
    EXPECT_EQ(added->updates, 1);
}

}  // namespace
