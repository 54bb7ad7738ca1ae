#pragma once

namespace engine {

// Loudness over the life of a note: a linear attack, a decay that falls like a struck string
// towards the sustain level, a hold while the gate stays open, and a release that lands exactly
// on silence so no note ends with a click.
class Envelope {
public:
    // Struck or plucked: rise, then fall all the way to silence. Lasts attack + decay.
    static Envelope percussive(float attack, float decay);
    // Held: the gate closes at attack + decay unless withGate() says otherwise.
    static Envelope adsr(float attack, float decay, float sustain, float release);

    // The same shape with the release starting at `gateSeconds` (a note's written length).
    Envelope withGate(float gateSeconds) const;

    float level(float seconds) const;
    float length() const { return gate_ + release_; }

private:
    Envelope(float attack, float decay, float sustain, float gate, float release);
    float openLevel(float seconds) const;

    float attack_;
    float decay_;
    float sustain_;
    float gate_;
    float release_;
};

}  // namespace engine
