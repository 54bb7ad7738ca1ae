/*
 * Checks how objects are found, ordered, moved and destroyed in the tree of a world. Path lookups
 * see inactive children while tag lookups do not, and both pass over an object once it is marked
 * for destruction, although it lives on until the frame ends. Moving an object keeps its place in
 * the world unless told otherwise, and can switch it off along with its new parent. Handles watch
 * targets across the frame in which they go, since a plain reference would dangle afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "support/Recorder.h"

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::World;

namespace {

struct TreeTest : testing::Test {
    std::vector<std::string> journal;  // outlives the world, whose teardown writes to it
    World world;
    engine::HeadlessRunner run{world};
    // The log outlives each test, so a line left by an earlier one could satisfy a check for a
    // message here.
    void SetUp() override { engine::log().clear(); }
};

TEST_F(TreeTest, FindsChildrenBySlashPathAndObjectsByTag) {
    GameObject& bar = world.createObject("GameTopBar");
    GameObject& coins = world.createObject("CoinsContainer", &bar);
    GameObject& img = world.createObject("CoinsImg", &coins);
    coins.setTag("Coins");
    GameObject& other = world.createObject("Other");
    other.setTag("Coins");

    EXPECT_EQ(bar.find("CoinsContainer/CoinsImg"), &img);
    EXPECT_EQ(bar.find("CoinsContainer/Nope"), nullptr);
    // An empty path finds nothing, not the object it was asked of.
    EXPECT_EQ(bar.find(""), nullptr);
    EXPECT_EQ(world.find("GameTopBar/CoinsContainer/CoinsImg"), &img);
    // Two objects carry the tag; the single lookup gives the one created first.
    EXPECT_EQ(world.findWithTag("Coins"), &coins);
    EXPECT_EQ(world.findGameObjectsWithTag("Coins").size(), 2u);

    coins.setActive(false);
    EXPECT_EQ(world.findWithTag("Coins"), &other) << "tag lookups see active objects only";
    EXPECT_EQ(bar.find("CoinsContainer/CoinsImg"), &img) << "path lookups see inactive children";
    // Only the parent was switched off, so the child is inactive through the hierarchy while its
    // own flag stays on.
    EXPECT_FALSE(img.activeInHierarchy());
    EXPECT_TRUE(img.activeSelf());
}

TEST_F(TreeTest, SiblingOrderCanBeSetFirstLastOrByIndex) {
    GameObject& root = world.createObject("Root");
    GameObject& a = world.createObject("a", &root);
    GameObject& b = world.createObject("b", &root);
    GameObject& c = world.createObject("c", &root);
    // The order goes from a, b, c to c, a, b, then to c, b, a once a moves last, and to b, c, a
    // once b takes index 0.
    c.setAsFirstSibling();
    EXPECT_EQ(&root.child(0), &c);
    a.setAsLastSibling();
    EXPECT_EQ(&root.child(2), &a);
    b.setSiblingIndex(0);
    EXPECT_EQ(b.siblingIndex(), 0u);
    EXPECT_EQ(c.siblingIndex(), 1u);
}

TEST_F(TreeTest, ReparentingKeepsWorldPlacementUnlessAskedNotTo) {
    GameObject& left = world.createObject("Left");
    left.transform().setLocalPosition({-4, 0});
    left.transform().setLocalScale(2.0f);
    GameObject& right = world.createObject("Right");
    right.transform().setLocalPosition({4, 1});
    GameObject& item = world.createObject("Item", &left);
    item.transform().setLocalPosition({1, 1});
    // The parent's scale doubles the local offset: -4 + 2 * 1 = -2 across and 0 + 2 * 1 = 2 up.
    ASSERT_EQ(item.transform().position(), Vec2(-2, 2));

    // Right stands at (4, 1) with scale 1, so to stay at (-2, 2) the item's local position becomes
    // (-6, 1) and its local scale 2.
    item.setParent(&right);
    EXPECT_NEAR(item.transform().position().x, -2.0f, 1e-5f);
    EXPECT_NEAR(item.transform().position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(item.transform().lossyScale().x, 2.0f, 1e-5f);

    // With false the local position (-6, 1) is kept as it is, and under Left it lands at (-16, 2).
    item.setParent(&left, false);
    EXPECT_EQ(item.transform().position(), Vec2(-4 + 2 * -6, 0 + 2 * 1));
}

TEST_F(TreeTest, ReparentingUnderOwnDescendantIsRefused) {
    GameObject& a = world.createObject("a");
    GameObject& b = world.createObject("b", &a);
    // Accepting this would close a loop with no root above it, so both parent links must stay as
    // they were.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_TRUE(engine::log().contains("own descendant"));
}

TEST_F(TreeTest, MovingUnderAnInactiveParentDeactivates) {
    GameObject& hidden = world.createObject("Hidden");
    hidden.setActive(false);
    GameObject& item = world.createObject("Item");
    item.addComponent<testing_support::Recorder>(journal, "i");
    // The item is never switched off itself; the move alone makes its component hear onDisable.
    item.setParent(&hidden);
    EXPECT_FALSE(item.activeInHierarchy());
    EXPECT_EQ(journal.back(), "i.onDisable");
}

TEST_F(TreeTest, HandlesReadAbsentOnceTheTargetIsDestroyed) {
    GameObject& object = world.createObject("Obj");
    auto& rec = object.addComponent<testing_support::Recorder>(journal, "o");
    Handle<GameObject> objectHandle = object.handle();
    Handle<testing_support::Recorder> componentHandle = rec.handleAs<testing_support::Recorder>();
    // A handle to a derived type converts to one of its base, and both go absent together.
    Handle<engine::Component> baseHandle = componentHandle;
    EXPECT_EQ(baseHandle.get(), static_cast<engine::Component*>(&rec));

    world.destroy(object);
    EXPECT_EQ(objectHandle.get(), &object) << "alive until the end of the frame";
    EXPECT_TRUE(object.isDestroyed());
    run.frames(1);
    EXPECT_EQ(objectHandle.get(), nullptr);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(baseHandle.get(), nullptr);
    EXPECT_EQ(world.find("Obj"), nullptr);
}

TEST_F(TreeTest, LookupsSkipObjectsDestroyedThisFrame) {
    GameObject& going = world.createObject("Going");
    going.setTag("Thing");
    going.addComponent<testing_support::Recorder>(journal, "going");
    GameObject& staying = world.createObject("Staying");
    staying.setTag("Thing");
    auto& kept = staying.addComponent<testing_support::Recorder>(journal, "staying");
    // Only the parent is destroyed below, so this child checks that lookups skip everything
    // beneath a marked object too.
    GameObject& goingChild = world.createObject("Child", &going);
    goingChild.setTag("Thing");
    goingChild.addComponent<testing_support::Recorder>(journal, "going child");
    world.destroy(going);
    // The marked object was created first and would be the answer if the mark were ignored.
    EXPECT_EQ(world.findWithTag("Thing"), &staying);
    EXPECT_EQ(world.findGameObjectsWithTag("Thing"), std::vector<GameObject*>{&staying});
    EXPECT_EQ(world.findObjectOfType<testing_support::Recorder>(), &kept);
    EXPECT_EQ(world.find("Going"), nullptr);
    EXPECT_EQ(world.find("Going/Child"), nullptr);
}

TEST_F(TreeTest, DestroyingDuringUpdateIsSafeForSelfSiblingsAndParents) {
    using testing_support::Recorder;
    GameObject& parent = world.createObject("Parent");
    GameObject& first = world.createObject("First", &parent);
    GameObject& second = world.createObject("Second", &parent);
    Recorder& a = first.addComponent<Recorder>(journal, "a");
    Recorder& b = second.addComponent<Recorder>(journal, "b");
    Recorder& c = second.addComponent<Recorder>(journal, "c");
    // Taken now because the reference to b must not be used once the frame that destroys it has
    // ended.
    Handle<Recorder> bHandle = b.handleAs<Recorder>();
    // Gets start out of the way, so the next frame has only the destroying updates to show.
    run.frames(1);

    // a destroys itself, then its parent (and so b's object) in one update.
    a.onUpdate = [&](Recorder& self) {
        self.world().destroy(self.gameObject());
        self.world().destroy(parent);
        self.world().destroy(parent);  // twice is harmless
    };
    int bRan = 0;
    int cRan = 0;
    b.onUpdate = [&](Recorder& self) {
        ++bRan;
        // Destroys the component alone, not its object, which is already marked through the
        // parent; b is thus due for removal by two routes.
        self.world().destroy(self);
    };
    // Follows b on the same object, so it shows that a component destroying itself does not cut
    // the update short for the next.
    c.onUpdate = [&](Recorder&) { ++cRan; };
    run.frames(1);

    EXPECT_EQ(bRan, 1) << "objects destroyed this frame still finish the frame";
    EXPECT_EQ(cRan, 1);
    EXPECT_FALSE(bHandle);
    EXPECT_EQ(world.find("Parent"), nullptr);
    for (const char* name : {"a", "b", "c"}) {
        // Counts exact matches: a component marked twice must still hear onDestroy once, and c,
        // marked only through its parent, must not be missed.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string(name) + ".onDestroy"), 1)
            << name;
    }
    run.frames(2);  // nothing left dangles
}

TEST_F(TreeTest, DestroyFromOnDestroyIsFlushedInTheSameFrame) {
    struct Chain : engine::Component {
        Handle<GameObject> next;
        void onDestroy() override {
            if (GameObject* n = next.get()) world().destroy(*n);
        }
    };
    GameObject& a = world.createObject("a");
    GameObject& b = world.createObject("b");
    // Nothing else destroys b, so it can go only by way of a's onDestroy, which runs while the
    // flush is under way.
    a.addComponent<Chain>().next = b.handle();
    Handle<GameObject> bHandle = b.handle();
    world.destroy(a);
    // A single frame has to be enough: a flush that put off objects marked during its own run
    // would leave b alive here.
    run.frames(1);
    EXPECT_FALSE(bHandle);
}

}  // namespace
