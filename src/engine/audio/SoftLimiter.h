#pragma once

namespace engine {

// Leaves quiet samples untouched and bends louder ones smoothly towards a ceiling they can never
// reach, so a busy mix rounds off instead of clipping.
class SoftLimiter {
public:
    // `knee` and `ceiling` are fractions of full scale, 0 < knee < ceiling <= 1.
    SoftLimiter(float knee, float ceiling);

    float apply(float sample) const;
    float ceiling() const { return ceiling_; }

private:
    float knee_;
    float ceiling_;
};

}  // namespace engine
