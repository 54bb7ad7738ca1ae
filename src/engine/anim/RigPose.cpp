#include "engine/anim/RigPose.h"

namespace engine {

RigPose::Entry* RigPose::find(std::string_view part, PartProperty property) {
    for (Entry& entry : entries_) {
        if (entry.property == property && entry.part == part) return &entry;
    }
    return nullptr;
}

const RigPose::Entry* RigPose::find(std::string_view part, PartProperty property) const {
    return const_cast<RigPose*>(this)->find(part, property);
}

RigPose::Entry& RigPose::at(std::string_view part, PartProperty property) {
    if (Entry* entry = find(part, property)) return *entry;
    // Poses are made and dropped every frame: one allocation, not a growing series.
    if (entries_.empty()) entries_.reserve(kTypicalEntries);
    return entries_.emplace_back(Entry{std::string(part), property});
}

void RigPose::add(const RigAnimation& animation, float seconds, float weight) {
    if (weight <= 0.0f) return;
    // Channels of one animation on the same property add up but cover it only once.
    RigPose sums;
    for (const MotionChannel& channel : animation.channels) {
        sums.at(channel.part, channel.property).value += channel.valueAt(seconds);
    }
    for (const Entry& sum : sums.entries_) {
        Entry& entry = at(sum.part, sum.property);
        entry.value += weight * sum.value;
        entry.coverage += weight;
    }
}

void RigPose::layerOnto(RigPose& below) const {
    for (const Entry& entry : entries_) {
        Entry& under = below.at(entry.part, entry.property);
        under.value = under.value * (1.0f - entry.coverage) + entry.value;
        under.coverage += entry.coverage * (1.0f - under.coverage);
    }
}

RigPose::PartOffsets RigPose::offsetsOf(std::string_view part) const {
    PartOffsets offsets{};
    for (const Entry& entry : entries_) {
        if (entry.part == part) offsets[static_cast<std::size_t>(entry.property)] = entry.value;
    }
    return offsets;
}

}  // namespace engine
