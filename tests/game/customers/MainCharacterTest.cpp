/*
 * Drives the chef through its walks: a sender names a target and an action, the chef walks there,
 * and the action runs on arrival. The tests step a small world frame by frame without a window and
 * watch the chef's position, its facing, the animation on its two tracks and how often actions
 * ran. They also fix what happens when a walk is replaced, paused, loses its target or starts
 * another walk from within its action.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/customers/MainCharacterBuilder.h"
#include "game/customers/mainCharacter.h"
#include "support/Lookups.h"
#include "support/TestSprites.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::mainCharacter;

constexpr float kFrame = 1.0f / 60.0f;

// A chef standing at the origin of the canvas, and spots to send it to.
struct MainCharacterTest : testing::Test {
    // The order of these members matters, as they are initialised from top to bottom: the runner
    // needs the world, the canvas is created in it, and the chef is built under the canvas.
    engine::World world;
    engine::HeadlessRunner run{world, kFrame};
    GameObject& canvas = testing_support::useGameSprites(world).createObject("Canvas");
    mainCharacter& chef = game::buildMainCharacter(canvas, {}, 1.0f);

    GameObject& spot(const char* name, Vec2 at) {
        GameObject& object = world.createObject(name);
        object.transform().setLocalPosition(at);
        return object;
    }

    // The way every sender drives the chef.
    void send(GameObject& target, mainCharacter::triggerFunction action) {
        // Target and action must both be set before StartMoving, which runs the action within the
        // call when the chef already stands on the spot. The target is kept as a handle, so it may
        // be destroyed during the walk.
        chef.itemClicked = target.handle();
        chef.StopMoving();
        chef.TriggeringFunction = std::move(action);
        chef.StartMoving();
    }

    Vec2 chefAt() const { return chef.transform().position(); }
    engine::SkeletonAnimation& skeleton() const { return *chef.skeletonAnimation.get(); }
    GameObject& hand(std::size_t index) const { return *chef.Hands.at(index).get(); }
};

TEST_F(MainCharacterTest, IsBuiltUnderItsContainerWithHiddenHandsInDishes) {
    GameObject* found = world.find("Canvas/mainCharacterContainer/mainCharacter");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(world.findWithTag("mainCharacter"), found);
    EXPECT_TRUE(mainCharacter::instance.refersTo(&chef));
    ASSERT_NE(chef.skeletonAnimation.get(), nullptr);
    EXPECT_EQ(&hand(0), found->find("Dishes/LeftHand"));
    EXPECT_EQ(&hand(1), found->find("Dishes/RightHand"));
    EXPECT_EQ(canvas.find(game::chefDishesPath()), hand(0).parent());
    EXPECT_FALSE(hand(0).activeSelf());
    EXPECT_FALSE(hand(1).activeSelf());
}

TEST_F(MainCharacterTest, TapWhereTheChefStandsRunsTheActionAtOnce) {
    // The empty position is the origin, where the chef stands, so there is no way to walk.
    GameObject& here = spot("Here", {});
    int runs = 0;
    send(here, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "no frame needed";
    EXPECT_FALSE(chef.isWalking());
}

TEST_F(MainCharacterTest, ArrivalRunsTheActionOnceAndKeepsItForTheNextArrival) {
    GameObject& stove = spot("Stove", {2, 0});
    int runs = 0;
    send(stove, [&] { ++runs; });
    EXPECT_TRUE(chef.isWalking());
    EXPECT_EQ(runs, 0);
    // Two units at 6.5 units per second take about 0.31 seconds, so the chef is long there.
    run.seconds(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(chefAt(), (Vec2{2, 0}));

    send(stove, nullptr);
    EXPECT_EQ(runs, 1) << "a sender that sets no action leaves none";
    chef.itemClicked = stove.handle();
    chef.StopMoving();
    chef.StartMoving();
    EXPECT_EQ(runs, 1);

    chef.TriggeringFunction = [&] { ++runs; };
    // Neither call has any way to go, so each runs the action at once: 1 run from before and 2
    // here make 3.
    chef.StartMoving();
    chef.StartMoving();
    EXPECT_EQ(runs, 3) << "the action stays set: every arrival on the spot runs it";
}

TEST_F(MainCharacterTest, SecondTargetReplacesTheFirst) {
    GameObject& plate = spot("Plate", {3, 0});
    GameObject& customer = spot("Customer", {-2, 1});
    int plateRuns = 0;
    int customerRuns = 0;
    send(plate, [&] { ++plateRuns; });
    // The chef is then about 1.3 units along, well short of the plate at 3, so the first walk is
    // still open when the second target comes.
    run.seconds(0.2);
    send(customer, [&] { ++customerRuns; });
    run.seconds(3.0);
    EXPECT_EQ(plateRuns, 0);
    EXPECT_EQ(customerRuns, 1);
    EXPECT_EQ(chefAt(), (Vec2{-2, 1}));
}

TEST_F(MainCharacterTest, SameTargetTwiceRunsOnce) {
    GameObject& plate = spot("Plate", {3, 0});
    int runs = 0;
    send(plate, [&] { ++runs; });
    run.seconds(0.2);
    // The second action counts on the same counter, so a total of 1 shows that the first was
    // replaced and not run as well.
    send(plate, [&] { ++runs; });
    run.seconds(3.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainCharacterTest, WalksAtSixAndAHalfUnitsPerSecondInAStraightLine) {
    struct Case {
        Vec2 target;
        double seconds;  // from where the previous case ended
    };
    // 3.25 units at 6.5 per second take 0.5 seconds. The second walk goes from (3.25, 0) to (6.25,
    // 4), 3 across and 4 up, so it is 5 units long. A chef moving at full speed on each axis would
    // arrive too early.
    for (const Case& c : {Case{{3.25f, 0}, 0.5}, Case{{6.25f, 4}, 5 / 6.5}}) {
        GameObject& target = spot("Target", c.target);
        const Vec2 from = chefAt();
        const double startedAt = world.time().time();
        double arrivedAt = -1;
        // Takes the time inside the action, so the measure is the arrival itself and not the end
        // of the run below.
        send(target, [&] { arrivedAt = world.time().time(); });
        run.seconds(c.seconds / 2);
        const Vec2 halfway = Vec2::lerpUnclamped(from, c.target, 0.5f);
        // Allows one frame's walk, about 0.11 units, since the position only changes once a frame.
        EXPECT_NEAR(distance(chefAt(), halfway), 0.0f, mainCharacter::kWalkSpeed * kFrame);
        run.seconds(c.seconds / 2 + 0.1);
        EXPECT_NEAR(arrivedAt - startedAt, c.seconds, kFrame + 1e-6)
            << "to " << c.target.x << "," << c.target.y;
        EXPECT_EQ(chefAt(), c.target);
    }
}

TEST_F(MainCharacterTest, StandsStillWhileTheGameIsPaused) {
    GameObject& plate = spot("Plate", {3, 0});
    int runs = 0;
    send(plate, [&] { ++runs; });
    run.seconds(0.1);
    const Vec2 before = chefAt();
    // With time scaled to 0, frames still run for two seconds but the chef gains no ground. After
    // the scale is back, the same walk goes on and its action runs.
    world.time().setTimeScale(0.0f);
    run.seconds(2.0);
    EXPECT_EQ(chefAt(), before);
    EXPECT_EQ(runs, 0);
    world.time().setTimeScale(1.0f);
    run.seconds(1.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainCharacterTest, PoseFollowsTheFullHands) {
    struct Case {
        bool left;
        bool right;
        const char* hands;  // on the track above the body
    };
    // A hand is full when its object is active. The four cases cover every combination, and the
    // empty name stands for no animation on the hands track, while the body keeps its own on the
    // other.
    for (const Case& c : {Case{true, true, "BothHands"}, Case{true, false, "OneHand"},
                          Case{false, true, "OneHandRight"}, Case{false, false, ""}}) {
        hand(0).setActive(c.left);
        hand(1).setActive(c.right);
        chef.SetCharacterAnimation();
        EXPECT_EQ(skeleton().currentAnimationName(mainCharacter::kHandsTrack), c.hands)
            << c.left << c.right;
        EXPECT_EQ(skeleton().currentAnimationName(mainCharacter::kBodyTrack), "Idle");
    }
}

TEST_F(MainCharacterTest, WalksWithTheHandsPoseAndSettlesOnArrival) {
    GameObject& customer = spot("Customer", {2, 0});
    hand(1).setActive(true);
    // SetCharacterAnimation is not called here: setting off must itself put both tracks right, and
    // so must the arrival.
    send(customer, nullptr);
    EXPECT_EQ(skeleton().currentAnimationName(mainCharacter::kBodyTrack), "walking");
    EXPECT_EQ(skeleton().currentAnimationName(mainCharacter::kHandsTrack), "OneHandRight");
    run.seconds(1.0);
    EXPECT_EQ(skeleton().currentAnimationName(mainCharacter::kBodyTrack), "Idle");
    EXPECT_EQ(skeleton().currentAnimationName(mainCharacter::kHandsTrack), "OneHandRight");
}

TEST_F(MainCharacterTest, FacesTheWayItWalks) {
    GameObject& rig = skeleton().gameObject();
    GameObject& dishes = testing_support::mustFind(chef.gameObject(), mainCharacter::kDishesName);
    // Left and Below share x = -2, which makes the second walk straight down. With no sideways
    // part it gives no new facing, so the mirroring of the first walk must remain.
    GameObject& left = spot("Left", {-2, 0});
    GameObject& below = spot("Below", {-2, -2});
    GameObject& right = spot("Right", {1, 0});
    const auto mirrored = [](const GameObject& o) { return o.transform().localScale().x < 0; };

    send(left, nullptr);
    EXPECT_TRUE(mirrored(rig));
    EXPECT_TRUE(mirrored(dishes)) << "the plates stay in the held-out hands";
    run.seconds(1.0);
    send(below, nullptr);
    EXPECT_TRUE(mirrored(rig)) << "a walk straight down keeps the facing";
    run.seconds(1.0);
    send(right, nullptr);
    EXPECT_FALSE(mirrored(rig));
    EXPECT_FALSE(mirrored(dishes));
}

TEST_F(MainCharacterTest, TargetDestroyedOnTheWayEndsAsAPlainWalk) {
    GameObject& plate = spot("Plate", {3, 0});
    int runs = 0;
    send(plate, [&] { ++runs; });
    run.seconds(0.1);
    // The chef is about 0.65 units along the 3 when its target goes.
    world.destroy(plate);
    run.seconds(1.0);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(chef.isWalking());
    EXPECT_EQ(chefAt(), (Vec2{3, 0})) << "the walk still ends on the spot it set out for";
    // The action is dropped with its target, so it cannot run at a later arrival.
    EXPECT_FALSE(chef.TriggeringFunction);

    chef.StopMoving();
    chef.StartMoving();
    EXPECT_EQ(runs, 0) << "nothing to walk to";
}

TEST_F(MainCharacterTest, ActionMaySendTheChefOnAgain) {
    GameObject& plate = spot("Plate", {1, 0});
    GameObject& customer = spot("Customer", {1, 2});
    std::string log;
    // The action replaces itself while it runs, then still reads its own captured state.
    send(plate, [&, note = std::string(64, 'p')] {
        // Sets a new TriggeringFunction while the old one is still running. The customer is two
        // units away, so the inner action runs only after that walk and its text comes last in the
        // log.
        send(customer, [&] { log += " customer"; });
        log += note.substr(0, 5) + "!";
    });
    run.seconds(1.0);
    EXPECT_EQ(log, "ppppp! customer");
    EXPECT_EQ(chefAt(), (Vec2{1, 2}));
}

}  // namespace
