#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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
    // Every property of one part, indexed by PartProperty; 0 where nothing moves it.
    using PartOffsets = std::array<float, kPartProperties>;
    PartOffsets offsetsOf(std::string_view part) const;

private:
    struct Entry {
        std::string part;
        PartProperty property;
        float value = 0.0f;  // already scaled by the weights
        float coverage = 0.0f;
    };

    // A rig moves a dozen part properties at most: a flat list searched in order is faster
    // than a tree of strings, and every character is posed every frame.
    Entry* find(std::string_view part, PartProperty property);
    const Entry* find(std::string_view part, PartProperty property) const;
    Entry& at(std::string_view part, PartProperty property);

    static constexpr std::size_t kTypicalEntries = 16;

    std::vector<Entry> entries_;
};

}  // namespace engine
