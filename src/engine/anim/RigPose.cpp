/*
 * Sums weighted animation offsets per part and property, then blends whole poses by coverage.
 * reset() must size the pose before add(), since parts outside it are skipped; layerOnto() merges
 * the result into a lower pose.
 */
#include "engine/anim/RigPose.h"

namespace engine {

void RigPose::reset(std::size_t parts) {
    parts_.assign(parts, PartOffsetList{});
}

void RigPose::add(const RigAnimation& animation, std::span<const std::size_t> channelParts,
                  float seconds, float weight) {
    if (weight <= 0.0f) return;
    // Channels of one animation on the same property add up but cover it only once.
    if (++adds_ == 0) adds_ = 1;  // 0 is a fresh offset's mark
    for (std::size_t i = 0; i < animation.channels.size() && i < channelParts.size(); ++i) {
        const std::size_t part = channelParts[i];
        // Also skips kNoPart, the largest possible index.
        if (part >= parts_.size()) continue;
        const MotionChannel& channel = animation.channels[i];
        Offset& offset = parts_[part][static_cast<std::size_t>(channel.property)];
        offset.value += weight * channel.valueAt(seconds);
        // A held arm with a sway has two channels on one rotation. At full weight it must cover 1,
        // not 2, or layerOnto() would invert the pose below.
        if (offset.coveredBy != adds_) {
            offset.coveredBy = adds_;
            offset.coverage += weight;
        }
    }
}

void RigPose::layerOnto(RigPose& below) const {
    if (below.parts_.size() < parts_.size()) below.parts_.resize(parts_.size());
    for (std::size_t part = 0; part < parts_.size(); ++part) {
        for (std::size_t property = 0; property < kPartProperties; ++property) {
            const Offset& over = parts_[part][property];
            Offset& under = below.parts_[part][property];
            // The upper value is already weighted: 20 at a coverage of 0.25 is stored as 5, and
            // over 10 it gives 7.5 + 5 = 12.5.
            under.value = under.value * (1.0f - over.coverage) + over.value;
            under.coverage += over.coverage * (1.0f - under.coverage);
        }
    }
}

RigPose::PartOffsets RigPose::offsetsOf(std::size_t part) const {
    PartOffsets offsets{};
    if (part >= parts_.size()) return offsets;
    for (std::size_t property = 0; property < kPartProperties; ++property)
        offsets[property] = parts_[part][property].value;
    return offsets;
}

}  // namespace engine
