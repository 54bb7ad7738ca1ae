/*
 * Evaluates keyframe tracks at a given time and finds a clip's length. sample neither loops nor
 * wraps the time, so `loop` is left to the caller.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

float KeyframeTrack::sample(float seconds) const {
    if (keys.empty()) return 0.0f;
    if (seconds <= keys.front().time) return keys.front().value;
    // First key later than `seconds`; of several keys at one time, the last becomes `from`.
    const auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys.end()) return keys.back().value;
    const Keyframe& from = *(next - 1);
    if (property == AnimatedProperty::Active) return from.value;
    const float span = next->time - from.time;
    const float progress = span > 0.0f ? (seconds - from.time) / span : 1.0f;
    // Linear from 10 at 1 s to 20 at 3 s gives 15 at 2 s.
    return from.value + (next->value - from.value) * ease(next->ease, progress);
}

float AnimationClip::length() const {
    float longest = 0.0f;
    for (const KeyframeTrack& track : tracks) {
        if (!track.keys.empty()) longest = std::max(longest, track.keys.back().time);
    }
    return longest;
}

}  // namespace engine
