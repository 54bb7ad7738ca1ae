#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// What a motion channel moves on a part, as an offset from the part's rest pose.
enum class PartProperty {
    PositionX,  // world units
    PositionY,
    Rotation,  // degrees, counter-clockwise
    ScaleX,    // scale offsets multiply the rest scale by (1 + offset)
    ScaleY,
    Scale,  // both axes together
};
inline constexpr std::size_t kPartProperties = 6;

enum class MotionShape {
    Sine,   // smooth back and forth around the rest pose (breathing, arm swing)
    Bob,    // one bounce a cycle, always to the same side (steps, hops)
    Swing,  // back and forth at even speed, turning sharply at the ends (marching legs)
    Shake,  // fast uneven jitter within the amplitude (anger, a rattling pan)
    Pulse,  // rest most of the cycle, a smooth bump for `duty` of it (blinking)
    Hold,   // a constant offset: a pose held while the animation plays (arms held out)
};

// One procedural motion of one part of a rig.
struct MotionChannel {
    std::string part;  // the part's path below the rig root ("ArmLeft", "Face/EyeLeft")
    PartProperty property = PartProperty::Rotation;
    MotionShape shape = MotionShape::Sine;
    float amplitude = 0.0f;
    float frequency = 1.0f;  // cycles a second
    float phase = 0.0f;      // in cycles, so 0.5 runs opposite to 0
    float duty = 0.1f;       // Pulse only: the share of each cycle the bump takes

    // The offset this channel gives at `seconds` into its animation.
    float valueAt(float seconds) const;
};

// A named set of part motions: "walking", "idle", "angry". Channels on the same part and
// property add up.
struct RigAnimation {
    std::string name;
    std::vector<MotionChannel> channels;
    // Played without looping, the animation runs this long and then holds its last pose.
    float duration = 1.0f;
};

}  // namespace engine
