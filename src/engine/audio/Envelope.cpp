/*
 * Computes a note's level at a given time from its segment lengths, keeping no playback state, so
 * times can be asked for in any order. level() deals with silence outside the note and with the
 * release, and leaves the time before the gate closes to openLevel().
 */
#include "engine/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Exponential fall from 1 at x = 0 to exactly 0 at x = 1.
float fall(float x) {
    constexpr float kSteepness = 5.0f;
    constexpr float kFloor = 0.006737947f;  // exp(-kSteepness)
    if (x >= 1.0f) return 0.0f;
    // Taking off the floor and rescaling makes both ends meet: x = 0 gives 1, and x just under 1
    // is already close to 0, so there is no jump.
    return (std::exp(-kSteepness * x) - kFloor) * (1.0f / (1.0f - kFloor));
}

}  // namespace

Envelope::Envelope(float attack, float decay, float sustain, float gate, float release)
    : attack_(std::max(attack, 0.0f)),
      decay_(std::max(decay, 0.0f)),
      sustain_(std::clamp(sustain, 0.0f, 1.0f)),
      gate_(std::max(gate, 0.0f)),
      release_(std::max(release, 0.0f)) {}

Envelope Envelope::percussive(float attack, float decay) {
    return {attack, decay, 0.0f, attack + decay, 0.0f};
}

Envelope Envelope::adsr(float attack, float decay, float sustain, float release) {
    return {attack, decay, sustain, attack + decay, release};
}

Envelope Envelope::withGate(float gateSeconds) const {
    return {attack_, decay_, sustain_, gateSeconds, release_};
}

float Envelope::openLevel(float seconds) const {
    // With a zero attack this is false for the times level() passes in, so nothing is divided by
    // zero.
    if (seconds < attack_) return seconds / attack_;
    if (decay_ <= 0.0f) return sustain_;
    const float x = (seconds - attack_) / decay_;
    return sustain_ + (1.0f - sustain_) * fall(x);
}

float Envelope::level(float seconds) const {
    if (seconds < 0.0f || seconds >= length()) return 0.0f;
    if (seconds < gate_) return openLevel(seconds);
    // The release falls from the level reached at the gate, even in mid-attack: attack 0.25 and
    // gate 0.1 start it at 0.4. A zero release has already returned above, because length() then
    // equals the gate.
    return openLevel(gate_) * fall((seconds - gate_) / release_);
}

}  // namespace engine
