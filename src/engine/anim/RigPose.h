#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/anim/RigAnimation.h"

namespace engine {

// Offsets of a rig's parts from their rest poses, mixed from weighted animations. Each
// offset carries how much of it the animations cover (0..1), so a pose fading in over
// another lets the one below show through.
class RigPose {
public:
    // Adds `animation` as it stands `seconds` in, scaled by `weight`.
    void add(const RigAnimation& animation, float seconds, float weight);
    // Puts this pose over `below`: each offset it covers replaces the one there in
    // proportion to its coverage.
    void layerOnto(RigPose& below) const;
    // 0 where nothing moves the part's property.
    float offset(const std::string& part, PartProperty property) const;

private:
    struct Entry {
        float value = 0.0f;  // already scaled by the weights
        float coverage = 0.0f;
    };
    using Key = std::pair<std::string, PartProperty>;

    std::map<Key, Entry> entries_;
};

}  // namespace engine
