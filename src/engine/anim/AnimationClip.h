#pragma once

#include <string>
#include <vector>

#include "engine/tween/Easing.h"

namespace engine {

// What a keyframe track drives on its target object.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    ScaleX,
    ScaleY,
    Scale,     // both axes together
    Rotation,  // degrees, counter-clockwise
    Alpha,     // of every Tintable component on the target
    Active,    // on above 0.5; jumps at each key, never in between
};

struct Keyframe {
    float time = 0.0f;  // seconds from the start of the clip
    float value = 0.0f;
    // How the value travels from the previous key to this one.
    Ease ease = Ease::Linear;
};

// One property of one object over time. `path` is "" for the animator's own object, or a
// descendant's slash path ("Panel/Title").
struct KeyframeTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<Keyframe> keys;  // in time order

    // The value at `seconds`: the first key's before it starts, the last key's after it ends.
    float sample(float seconds) const;
};

struct AnimationClip {
    std::vector<KeyframeTrack> tracks;
    bool loop = false;

    // Time of the latest key over all tracks.
    float length() const;
};

}  // namespace engine
