#include "engine/audio/SoftLimiter.h"

#include <cmath>
#include <stdexcept>

namespace engine {

SoftLimiter::SoftLimiter(float knee, float ceiling) : knee_(knee), ceiling_(ceiling) {
    if (!(knee > 0.0f && knee < ceiling && ceiling <= 1.0f)) {
        throw std::invalid_argument("SoftLimiter needs 0 < knee < ceiling <= 1");
    }
}

float SoftLimiter::apply(float sample) const {
    const float magnitude = std::abs(sample);
    if (magnitude <= knee_) return sample;
    // tanh has slope 1 at zero, so the curve joins the straight part without a kink.
    const float room = ceiling_ - knee_;
    const float bent = knee_ + room * std::tanh((magnitude - knee_) / room);
    return std::copysign(bent, sample);
}

}  // namespace engine
