#include "engine/anim/RigPose.h"

namespace engine {

void RigPose::add(const RigAnimation& animation, float seconds, float weight) {
    if (weight <= 0.0f) return;
    // Channels of one animation on the same property add up but cover it only once.
    std::map<Key, float> sums;
    for (const MotionChannel& channel : animation.channels) {
        sums[{channel.part, channel.property}] += channel.valueAt(seconds);
    }
    for (const auto& [key, sum] : sums) {
        Entry& entry = entries_[key];
        entry.value += weight * sum;
        entry.coverage += weight;
    }
}

void RigPose::layerOnto(RigPose& below) const {
    for (const auto& [key, entry] : entries_) {
        Entry& under = below.entries_[key];
        under.value = under.value * (1.0f - entry.coverage) + entry.value;
        under.coverage += entry.coverage * (1.0f - under.coverage);
    }
}

float RigPose::offset(const std::string& part, PartProperty property) const {
    const auto it = entries_.find({part, property});
    return it == entries_.end() ? 0.0f : it->second.value;
}

}  // namespace engine
