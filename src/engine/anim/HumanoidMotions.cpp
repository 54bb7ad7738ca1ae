/*
 * Builds ready-made motions for a character rig as plain data; nothing is moved here. Channels on
 * the same part and property add up, which the holding motions use to lay a small sway over a
 * constant arm angle. Phases are in cycles, so limbs meant to oppose each other share a frequency
 * and differ by 0.5.
 */
#include "engine/anim/HumanoidMotions.h"

#include <utility>

namespace engine::humanoid {
namespace {

// Also paces the arm sway of the holding motions, so carried arms move at the rate of the walk.
constexpr float kStridesPerSecond = 1.6f;
constexpr float kBreathsPerSecond = 0.4f;
constexpr float kArmHeldOut = 75.0f;  // degrees forward from hanging

MotionChannel channel(const char* part, PartProperty property, MotionShape shape, float amplitude,
                      float frequency, float phase = 0.0f) {
    return MotionChannel{part, property, shape, amplitude, frequency, phase};
}

// At 0.3 cycles a second a blink comes about every 3.3 seconds and lasts 0.05 of that, roughly
// 0.17 seconds. At its middle the offset of -0.9 leaves the eye a tenth of its rest height.
MotionChannel blink(const char* eye) {
    // Half a cycle in, so a character does not blink the moment it turns idle.
    MotionChannel closing =
        channel(eye, PartProperty::ScaleY, MotionShape::Pulse, -0.9f, 0.3f, 0.5f);
    closing.duty = 0.05f;
    return closing;
}

MotionChannel heldArm(const char* arm) {
    return channel(arm, PartProperty::Rotation, MotionShape::Hold, kArmHeldOut, 0.0f);
}

}  // namespace

RigAnimation walking(std::string name) {
    using enum PartProperty;
    using enum MotionShape;
    // Bob gives one bounce a cycle, so doubling the stride rate yields two bounces a stride, one
    // for each leg.
    return {std::move(name),
            {channel(kLegLeft, Rotation, Swing, 25.0f, kStridesPerSecond),
             channel(kLegRight, Rotation, Swing, 25.0f, kStridesPerSecond, 0.5f),
             channel(kArmLeft, Rotation, Sine, 20.0f, kStridesPerSecond, 0.5f),
             channel(kArmRight, Rotation, Sine, 20.0f, kStridesPerSecond),
             channel(kBody, PositionY, Bob, 0.06f, 2.0f * kStridesPerSecond),
             channel(kHead, Rotation, Sine, 3.0f, kStridesPerSecond, 0.25f)}};
}

RigAnimation idle(std::string name) {
    using enum PartProperty;
    using enum MotionShape;
    // The head's phase of 0.1 puts it a quarter of a second ahead of the body in the 2.5 second
    // breath.
    return {std::move(name),
            {channel(kBody, ScaleY, Sine, 0.025f, kBreathsPerSecond),
             channel(kHead, PositionY, Sine, 0.015f, kBreathsPerSecond, 0.1f),
             channel(kArmLeft, Rotation, Sine, 2.0f, kBreathsPerSecond),
             channel(kArmRight, Rotation, Sine, 2.0f, kBreathsPerSecond, 0.5f), blink(kEyeLeft),
             blink(kEyeRight)}};
}

RigAnimation angry(std::string name) {
    using enum PartProperty;
    using enum MotionShape;
    // Body and head shake at different frequencies and phases, so they do not jitter in step.
    return {
        std::move(name),
        {channel(kBody, PositionX, Shake, 0.04f, 6.0f), channel(kBody, PositionY, Bob, 0.04f, 4.0f),
         channel(kHead, Rotation, Shake, 6.0f, 5.0f, 0.3f),
         channel(kArmLeft, Rotation, Sine, 15.0f, 4.0f),
         channel(kArmRight, Rotation, Sine, 15.0f, 4.0f, 0.5f)}};
}

RigAnimation holdBothHands(std::string name) {
    using enum PartProperty;
    using enum MotionShape;
    // Each arm's two rotation channels sum to between 72 and 78 degrees. Equal phases keep both
    // hands level with each other.
    return {std::move(name),
            {heldArm(kArmLeft), heldArm(kArmRight),
             channel(kArmLeft, Rotation, Sine, 3.0f, kStridesPerSecond),
             channel(kArmRight, Rotation, Sine, 3.0f, kStridesPerSecond)}};
}

RigAnimation holdOneHand(std::string name, Side side) {
    const char* arm = side == Side::Left ? kArmLeft : kArmRight;
    return {std::move(name),
            {heldArm(arm),
             channel(arm, PartProperty::Rotation, MotionShape::Sine, 3.0f, kStridesPerSecond)}};
}

}  // namespace engine::humanoid
