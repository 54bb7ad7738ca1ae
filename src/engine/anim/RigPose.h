#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/anim/RigAnimation.h"

namespace engine {

// Offsets of a rig's parts from their rest poses, mixed from weighted animations. Parts are
// numbered by the rig (see SkeletonAnimation); each offset carries how much of it the
// animations cover (0..1), so a pose fading in over another lets the one below show through.
// Every character is posed every frame: a pose keeps its storage from one frame to the next.
class RigPose {
public:
    // Marks a channel whose part the rig does not have.
    static constexpr std::size_t kNoPart = static_cast<std::size_t>(-1);

    // Nothing moved, for a rig of `parts` parts.
    void reset(std::size_t parts);
    // Room for a rig of `parts` parts, so that a reset up to that many allocates nothing.
    void reserve(std::size_t parts) { parts_.reserve(parts); }
    // Adds `animation` as it stands `seconds` in, scaled by `weight`; `channelParts` gives the
    // part of each of its channels.
    void add(const RigAnimation& animation, std::span<const std::size_t> channelParts,
             float seconds, float weight);
    // Puts this pose over `below`: each offset it covers replaces the one there in
    // proportion to its coverage.
    void layerOnto(RigPose& below) const;
    // Every property of one part, indexed by PartProperty; 0 where nothing moves it.
    using PartOffsets = std::array<float, kPartProperties>;
    PartOffsets offsetsOf(std::size_t part) const;

private:
    struct Offset {
        float value = 0.0f;  // already scaled by the weights
        float coverage = 0.0f;
        unsigned coveredBy = 0;  // the last add() that counted its coverage
    };
    using PartOffsetList = std::array<Offset, kPartProperties>;

    std::vector<PartOffsetList> parts_;
    unsigned adds_ = 0;
};

}  // namespace engine
