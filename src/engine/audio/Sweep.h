#pragma once

namespace engine {

// A value that glides from one level to another over a set time and then holds: the pitch of a
// falling kick, the cutoff of an opening filter.
class Sweep {
public:
    static Sweep constant(float value);
    // Even steps in value.
    static Sweep linear(float from, float to, float seconds);
    // Even steps in ratio, which the ear hears as an even glide in pitch.
    static Sweep exponential(float from, float to, float seconds);

    float at(float seconds) const;

private:
    enum class Curve { Linear, Exponential };
    Sweep(Curve curve, float from, float to, float seconds);

    Curve curve_;
    float from_;
    float to_;
    float seconds_;
};

}  // namespace engine
