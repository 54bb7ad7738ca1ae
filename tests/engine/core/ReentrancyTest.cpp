// Hooks that change the tree while the engine walks it.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "support/Lookups.h"

using engine::GameObject;
using testing_support::mustFind;
using testing_support::mustGet;

namespace {

// Takes its object out of the scene's roots while that scene is still waking them.
struct Singleton : engine::Component {
    void awake() override { world().dontDestroyOnLoad(gameObject()); }
};
struct Woken : engine::Component {
    bool woke = false;
    void awake() override { woke = true; }
};

TEST(Reentrancy, ARootMovingToThePersistentSceneInAwakeLetsTheNextRootWake) {
    engine::World world;
    Woken* second = nullptr;
    world.scenes().registerScene("S", [&](engine::World& w) {
        w.createObject("Global").addComponent<Singleton>();
        // Next directly follows Global, the root that leaves, so a walk by index that ignored the
        // removal would pass over it.
        second = &w.createObject("Next").addComponent<Woken>();
    });
    world.scenes().loadScene("S");
    world.step(0.02f);
    EXPECT_TRUE(second->woke);
    EXPECT_EQ(&mustFind(world, "Global").scene(), &world.persistentScene());
}

TEST(Reentrancy, AChildReorderingItselfInAwakeLetsItsSiblingsWake) {
    struct Reorders : engine::Component {
        void awake() override { gameObject().setAsLastSibling(); }
    };
    engine::World world;
    GameObject& parent = world.createObject("P");
    // With the parent off, both awakes are held back and then run in one walk when it is switched
    // on. There a moves behind b, turning a, b into b, a; a walk that simply went on to index 1
    // would meet a again and miss b.
    parent.setActive(false);
    world.createObject("a", &parent).addComponent<Reorders>();
    Woken& b = world.createObject("b", &parent).addComponent<Woken>();
    parent.setActive(true);
    EXPECT_TRUE(b.woke);
}

TEST(Reentrancy, TeardownReachesEverySiblingAndHooksCreatingRootsAreSafe) {
    struct LeavesOnDisable : engine::Component {
        void onDisable() override {
            // Leaving shortens the parent's list of children just before the walk gets to the
            // sibling.
            if (gameObject().parent()) gameObject().setParent(nullptr);
        }
    };
    struct Spawns : engine::Component {
        void onDisable() override {
            // Several roots at once make it likely that a growing list moves its storage, which
            // would leave a reference held by the walk dangling.
            for (int i = 0; i < 8; ++i) world().createObject("Spawned");
        }
    };
    struct Counts : engine::Component {
        int& destroyed;
        explicit Counts(int& counter) : destroyed(counter) {}
        void onDestroy() override { ++destroyed; }
    };
    // Lives outside the block because the component keeps a reference to it, and onDestroy could
    // run as late as the world's own teardown.
    int destroyed = 0;
    {
        engine::World world;
        GameObject& parent = world.createObject("P");
        world.createObject("leaver", &parent).addComponent<LeavesOnDisable>();
        world.createObject("stayer", &parent).addComponent<Counts>(destroyed);
        world.destroy(parent);
        world.step(0.02f);
        EXPECT_EQ(destroyed, 1) << "the sibling after a child that left is still torn down";
        // Nothing destroys this object by hand, so its onDisable runs when the world goes out of
        // scope.
        world.createObject("Spawner").addComponent<Spawns>();
    }  // the world's teardown survives hooks that create roots
    SUCCEED();
}

TEST(Reentrancy, APauseHookAddingComponentsIsSafe) {
    struct AddsOnPause : engine::Component {
        void onApplicationPause(bool) override {
            for (int i = 0; i < 8; ++i) gameObject().addComponent<Woken>();
        }
    };
    engine::World world;
    GameObject& o = world.createObject("A");
    o.addComponent<AddsOnPause>();
    world.sendApplicationPause(true);
    // The pause hook's own component plus the eight it added while the message was being
    // delivered.
    EXPECT_EQ(o.componentCount(), 9u);
}

TEST(Reentrancy, ATemplateBuilderMovingItsOwnRootIsLoggedNotACrash) {
    engine::log().clear();
    engine::World world;
    world.resources().registerTemplate(
        "Game/Keeper", [](GameObject& root) { root.world().dontDestroyOnLoad(root); });
    // The builder moves the root that instantiate is still working on; the caller gets a usable
    // copy all the same, named after the last part of the path.
    GameObject& copy = world.instantiate("Game/Keeper");
    EXPECT_TRUE(engine::log().contains("moved its own root"));
    EXPECT_EQ(copy.name(), "Keeper");
}

TEST(Reentrancy, DestroyChainsFromOnDestroySettleWithinOneFlush) {
    struct Chain : engine::Component {
        engine::Handle<GameObject> next;
        void onDestroy() override {
            if (GameObject* n = next.get()) world().destroy(*n);
        }
    };
    engine::World world;
    // Handles and not pointers, since the objects are gone by the time they are checked.
    std::vector<engine::Handle<GameObject>> links;
    GameObject* previous = nullptr;
    for (int i = 0; i < 6; ++i) {
        GameObject& o = world.createObject("link" + std::to_string(i));
        o.addComponent<Chain>();
        // Ties each object to the one created after it; the last one's handle stays empty, which
        // ends the chain.
        if (previous) mustGet<Chain>(*previous).next = o.handle();
        links.push_back(o.handle());
        previous = &o;
    }
    // Only the first of the six is destroyed here. The other five are each marked by the onDestroy
    // of the one before, so a flush that handled just the objects marked at its start would leave
    // some alive after the single step.
    world.destroy(*links.front().get());
    world.step(0.02f);
    for (const auto& link : links) EXPECT_FALSE(link);
}

TEST(Reentrancy, OnlyComponentsThatWokeHearOnDestroy) {
    struct Tracks : engine::Component {
        bool& heard;
        explicit Tracks(bool& flag) : heard(flag) {}
        void onDestroy() override { heard = true; }
    };
    bool heard = false;
    engine::World world;
    GameObject& sleeping = world.createObject("Asleep");
    // Must come before the component is added: on an active object awake would run at once, and
    // onDestroy would then be due.
    sleeping.setActive(false);
    sleeping.addComponent<Tracks>(heard);
    world.destroy(sleeping);
    world.step(0.02f);
    EXPECT_FALSE(heard);
}

TEST(Reentrancy, DontDestroyOnLoadRefusesAChild) {
    engine::log().clear();
    engine::World world;
    GameObject& parent = world.createObject("P");
    GameObject& child = world.createObject("C", &parent);
    // The refusal changes nothing in the tree: the child keeps its parent and the log says why.
    world.dontDestroyOnLoad(child);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_TRUE(engine::log().contains("needs a root object"));
}

}  // namespace
