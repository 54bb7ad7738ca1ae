/*
 * Plays named animations on a nine-part rig and checks the local transforms that result. The
 * fixture builds the rig in a world that a headless runner steps by 0.05 seconds a frame, so a
 * test can request an animation, run some frames and read the parts back. A switch blends over
 * 0.15 seconds, so checks on a settled pose first run for longer than that. The error log is
 * shared, and the fixture clears it before a test counts messages in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/anim/HumanoidMotions.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "support/Lookups.h"

using engine::GameObject;
using engine::MotionChannel;
using engine::MotionShape;
using engine::PartProperty;
using engine::RigAnimation;
using engine::SkeletonAnimation;
using engine::Transform;
using testing_support::mustFind;
namespace humanoid = engine::humanoid;

namespace {

// A single channel holding one angle has no motion of its own, so a value between two such
// animations can only come from blending.
RigAnimation heldArm(std::string name, float degrees) {
    return {
        std::move(name),
        {MotionChannel{humanoid::kArmLeft, PartProperty::Rotation, MotionShape::Hold, degrees}}};
}

struct SkeletonTest : testing::Test {
    engine::World world;
    engine::HeadlessRunner run{world, 0.05f};
    GameObject& rig = world.createObject("Customer");
    // Members initialise in declaration order, and buildRig uses both world and rig, so skeleton
    // has to stay below them.
    SkeletonAnimation& skeleton;

    SkeletonTest() : skeleton(buildRig(rig)) { engine::log().clear(); }

    SkeletonAnimation& buildRig(GameObject& root) {
        for (const char* part :
             {humanoid::kBody, humanoid::kHead, humanoid::kArmLeft, humanoid::kArmRight,
              humanoid::kLegLeft, humanoid::kLegRight, "Face"}) {
            world.createObject(part, &root);
        }
        // The eyes hang under Face, which gives them paths such as "Face/EyeLeft"; Face must
        // therefore exist before these lookups.
        world.createObject("EyeLeft", root.find("Face"));
        world.createObject("EyeRight", root.find("Face"));
        auto& s = root.addComponent<SkeletonAnimation>();
        for (RigAnimation a :
             {humanoid::walking(), humanoid::idle(), humanoid::angry(), humanoid::holdBothHands(),
              humanoid::holdOneHand("OneHandRight", humanoid::Side::Right),
              heldArm("Raise30", 30.0f), heldArm("Raise90", 90.0f)}) {
            s.addAnimation(std::move(a));
        }
        return s;
    }
    Transform& part(const char* path) const { return mustFind(rig, path).transform(); }
    float armLeft() const { return part(humanoid::kArmLeft).localRotation(); }
};

struct MotionCase {
    const char* animation;
    const char* part;
    std::function<float(const Transform&)> read;
    float atLeast;  // how far the value must travel within three seconds
};

void PrintTo(const MotionCase& c, std::ostream* out) {
    *out << c.animation << " on " << c.part;
}

// "walkingLegLeft", "idleFaceEyeLeft": the animation and the part it moves.
std::string caseName(const testing::TestParamInfo<MotionCase>& tested) {
    std::string name = std::string(tested.param.animation) + tested.param.part;
    // Parameterised test names may hold only letters, digits and underscores, so the slash in an
    // eye's path has to go.
    std::erase(name, '/');
    return name;
}

class SkeletonMotionTest : public SkeletonTest, public testing::WithParamInterface<MotionCase> {};

TEST_P(SkeletonMotionTest, StockAnimationMovesItsPartsVisibly) {
    const MotionCase& c = GetParam();
    skeleton.setAnimation(0, c.animation, true);
    // The blend in from the rest pose takes 0.15 seconds; skipping 0.2 keeps that movement out of
    // the measured range.
    run.seconds(0.2);
    float lowest = c.read(part(c.part));
    float highest = lowest;
    // Sixty frames of 0.05 seconds cover three seconds. Tracking the extremes works wherever in
    // its cycle a motion starts.
    for (int frame = 0; frame < 60; ++frame) {
        run.frames(1);
        lowest = std::min(lowest, c.read(part(c.part)));
        highest = std::max(highest, c.read(part(c.part)));
    }
    EXPECT_GE(highest - lowest, c.atLeast) << c.animation << " on " << c.part;
}

float rotation(const Transform& t) {
    return t.localRotation();
}
float x(const Transform& t) {
    return t.localPosition().x;
}
float y(const Transform& t) {
    return t.localPosition().y;
}
float height(const Transform& t) {
    return t.localScale().y;
}

INSTANTIATE_TEST_SUITE_P(
    Humanoid, SkeletonMotionTest,
    testing::Values(MotionCase{"walking", humanoid::kLegLeft, rotation, 30.0f},
                    MotionCase{"walking", humanoid::kLegRight, rotation, 30.0f},
                    MotionCase{"walking", humanoid::kArmRight, rotation, 25.0f},
                    MotionCase{"walking", humanoid::kBody, y, 0.04f},
                    MotionCase{"idle", humanoid::kBody, height, 0.03f},
                    MotionCase{"idle", humanoid::kEyeLeft, height, 0.5f},  // a blink
                    MotionCase{"angry", humanoid::kBody, x, 0.04f},
                    MotionCase{"angry", humanoid::kHead, rotation, 6.0f}),
    caseName);

TEST_F(SkeletonTest, ReportsTheCurrentAnimationAndIgnoresUnknownOnes) {
    EXPECT_EQ(skeleton.currentAnimationName(), "");
    skeleton.setAnimation(0, "walking", true);
    EXPECT_EQ(skeleton.currentAnimationName(0), "walking");
    // A refused name is logged and leaves "walking" in place.
    skeleton.setAnimation(0, "dancing", true);
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "no animation \"dancing\""), 1u);
    EXPECT_EQ(skeleton.currentAnimationName(), "walking");
    // Valid tracks run from 0 to kMaxTracks - 1, so this is the lowest index that is refused.
    skeleton.setAnimation(SkeletonAnimation::kMaxTracks, "idle", true);
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "no track"), 1u);
    EXPECT_EQ(skeleton.currentAnimationName(1), "") << "other tracks play nothing";
}

TEST_F(SkeletonTest, SwitchingBlendsOverTheMixDurationInsteadOfSnapping) {
    skeleton.setAnimation(0, "Raise30", true);
    run.seconds(0.5);
    EXPECT_FLOAT_EQ(armLeft(), 30.0f);
    skeleton.setAnimation(0, "Raise90", true);
    run.frames(1);
    // One 0.05 second frame is a third of the 0.15 second mix, so the arm has covered 20 of the 60
    // degrees and stands at 50.
    EXPECT_NEAR(armLeft(), 30.0f + 60.0f / 3.0f, 1e-3f)
        << "a third of the way after a third of the mix";
    run.frames(2);
    EXPECT_NEAR(armLeft(), 90.0f, 1e-3f);
    run.seconds(0.5);
    EXPECT_NEAR(armLeft(), 90.0f, 1e-3f);
}

// Two identical rigs start the same walk, and only one is asked for it again partway. Both are
// stepped by the same runner, so a restart or a fresh blend on the first would pull its leg away
// from the twin's, which is why exact equality can be required.
TEST_F(SkeletonTest, ReplayingTheCurrentAnimationKeepsItRunning) {
    GameObject& twin = world.createObject("Twin");
    SkeletonAnimation& untouched = buildRig(twin);
    skeleton.setAnimation(0, "walking", true);
    untouched.setAnimation(0, "walking", true);
    run.seconds(0.4);
    skeleton.setAnimation(0, "walking", true);
    for (int frame = 0; frame < 5; ++frame) {
        run.frames(1);
        EXPECT_EQ(part(humanoid::kLegLeft).localRotation(),
                  mustFind(twin, humanoid::kLegLeft).transform().localRotation());
    }
}

TEST_F(SkeletonTest, AHigherTrackOverridesThePartsItMovesAndClearsBackOut) {
    skeleton.setAnimation(0, "walking", true);
    // BothHands moves the arms and not the legs, so track 1 takes over the arms while track 0
    // still drives the legs.
    skeleton.setAnimation(1, "BothHands", true);
    run.seconds(0.5);
    std::vector<float> legs;
    for (int frame = 0; frame < 20; ++frame) {
        run.frames(1);
        EXPECT_NEAR(armLeft(), 75.0f, 3.01f) << "arms held out, the walk's swing overridden";
        legs.push_back(part(humanoid::kLegLeft).localRotation());
    }
    const auto [low, high] = std::minmax_element(legs.begin(), legs.end());
    EXPECT_GT(*high - *low, 20.0f) << "the legs still walk underneath";

    skeleton.clearTrack(1);
    EXPECT_EQ(skeleton.currentAnimationName(1), "");
    run.seconds(0.3);
    EXPECT_LE(std::abs(armLeft()), 20.01f) << "back to the walk's arm swing";
}

TEST_F(SkeletonTest, OffsetsApplyToEachPartsRestPose) {
    Transform& arm = part(humanoid::kArmRight);
    // With a rest pose like this, an animation that wrote its values outright would be caught: x
    // would read 0.1, where rest plus offset gives 0.4.
    arm.setLocalPosition({0.3f, -0.5f});
    arm.setLocalRotation(10.0f);
    arm.setLocalScale(2.0f);
    skeleton.addAnimation(
        {"Reach",
         {MotionChannel{humanoid::kArmRight, PartProperty::PositionX, MotionShape::Hold, 0.1f},
          MotionChannel{humanoid::kArmRight, PartProperty::Rotation, MotionShape::Hold, 20.0f},
          MotionChannel{humanoid::kArmRight, PartProperty::Scale, MotionShape::Hold, 0.25f},
          MotionChannel{humanoid::kArmRight, PartProperty::ScaleY, MotionShape::Hold, 0.25f}}});
    skeleton.setAnimation(0, "Reach", true);
    run.seconds(0.3);
    EXPECT_NEAR(arm.localPosition().x, 0.4f, 1e-5f);
    EXPECT_NEAR(arm.localPosition().y, -0.5f, 1e-5f);
    EXPECT_NEAR(arm.localRotation(), 30.0f, 1e-4f);
    // Scale offsets are summed and then multiply the rest scale: x is 2 × (1 + 0.25) = 2.5, and y,
    // moved by both channels, is 2 × (1 + 0.25 + 0.25) = 3. Multiplying them one after the other
    // would give 3.125.
    EXPECT_NEAR(arm.localScale().x, 2.5f, 1e-5f);
    EXPECT_NEAR(arm.localScale().y, 3.0f, 1e-5f) << "scale offsets on one part add up";

    skeleton.clearTrack(0);
    run.seconds(0.3);
    EXPECT_NEAR(arm.localPosition().x, 0.3f, 1e-5f) << "cleared, the part returns to rest";
    EXPECT_NEAR(arm.localRotation(), 10.0f, 1e-4f);
}

TEST_F(SkeletonTest, OneShotHoldsItsLastPoseAndTimeScaleZeroFreezes) {
    skeleton.addAnimation({"Wave",
                           {MotionChannel{humanoid::kArmLeft, PartProperty::Rotation,
                                          MotionShape::Sine, 40.0f, 0.7f}},
                           0.5f});
    skeleton.setAnimation(0, "Wave", false);
    run.seconds(0.6);
    const float held = armLeft();
    // The animation lasts 0.5 seconds, so after 0.6 the pose is still that of time 0.5: 40 ×
    // sin(2π × 0.7 × 0.5), about 32.4 degrees. Running on to 0.6 would give about 19.3.
    EXPECT_NEAR(held, 40.0f * std::sin(2.0f * 3.14159265f * 0.7f * 0.5f), 1e-3f);
    run.seconds(0.5);
    EXPECT_FLOAT_EQ(armLeft(), held);

    skeleton.setAnimation(0, "walking", true);
    run.seconds(0.5);
    skeleton.timeScale = 0.0f;
    const float frozen = part(humanoid::kLegLeft).localRotation();
    run.seconds(0.5);
    EXPECT_FLOAT_EQ(part(humanoid::kLegLeft).localRotation(), frozen);
}

TEST_F(SkeletonTest, PartsFoundOnceAreFollowedWhenMovedAndLeftOutWhenDestroyed) {
    skeleton.setAnimation(0, "BothHands", true);
    run.seconds(0.5);
    // The reference is kept because armLeft() looks the arm up by its path from the rig, and that
    // path changes with the move under the body.
    GameObject& arm = mustFind(rig, humanoid::kArmLeft);
    arm.setParent(&mustFind(rig, humanoid::kBody), false);
    run.seconds(0.3);
    EXPECT_NEAR(arm.transform().localRotation(), 75.0f, 3.01f) << "posed under its new parent";

    world.destroy(mustFind(rig, humanoid::kArmRight));
    run.seconds(0.3);
    EXPECT_NEAR(arm.transform().localRotation(), 75.0f, 3.01f) << "the other arm still posed";
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, ""), 0u);
}

TEST_F(SkeletonTest, AnAnimationReplacedWhilePlayingGoesOnWithItsNewChannels) {
    skeleton.setAnimation(0, "Raise30", true);
    run.seconds(0.5);
    // Adding under a name that exists replaces the animation, even while it plays. One frame later
    // the arm is at 45; a blend from 30 would have reached only 35.
    skeleton.addAnimation(
        {"Raise30",
         {MotionChannel{humanoid::kArmLeft, PartProperty::Rotation, MotionShape::Hold, 45.0f},
          MotionChannel{humanoid::kHead, PartProperty::Rotation, MotionShape::Hold, 10.0f}}});
    run.frames(1);
    EXPECT_NEAR(armLeft(), 45.0f, 1e-4f);
    EXPECT_NEAR(part(humanoid::kHead).localRotation(), 10.0f, 1e-4f)
        << "a part the old channels did not move";
}

TEST_F(SkeletonTest, AMissingPartIsLoggedOnceAndTheOthersStillMove) {
    // The eyes are children of Face and go with it, so idle's eye channels find no part.
    world.destroy(mustFind(rig, "Face"));
    run.frames(1);
    skeleton.setAnimation(0, "idle", true);
    // Walking comes between because asking again for the animation already playing does not
    // restart it; this way idle really starts twice, and the message must still appear once.
    skeleton.setAnimation(0, "walking", true);
    skeleton.setAnimation(0, "idle", true);
    run.seconds(1.0);
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "no part \"Face/EyeLeft\""), 1u);
    EXPECT_NE(part(humanoid::kBody).localScale().y, 1.0f) << "the body breathes regardless";
}

}  // namespace
