#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

// A value picked at random, evenly between `min` and `max`, for each new particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    float pick(Random& random) const { return random.range(min, max); }
};

enum class EmissionShape {
    Point,
    Circle,  // anywhere inside `radius`
    Box,     // anywhere inside `boxSize`, centred on the emitter
};

enum class SimulationSpace {
    Local,  // particles ride along with the emitter (sparkles on a moving coin)
    // Particles stay where they were born (smoke from a pan that moves away); their size
    // ignores the emitter's scale.
    World,
};

// `count` particles at once when the cycle reaches `time` seconds.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

// What an effect looks like, as plain data so effects can be authored as presets. Lengths
// are world units, angles degrees counter-clockwise (0 = right, 90 = up).
struct ParticleSettings {
    // One emission cycle; bursts fire again on every loop.
    float duration = 5.0f;
    bool loop = true;
    // Starts at the first frame the component is enabled (and whenever it is enabled again).
    bool playOnAwake = true;
    std::size_t maxParticles = 1000;

    float ratePerSecond = 10.0f;
    std::vector<ParticleBurst> bursts;

    FloatRange startLifetime{1.0f, 1.0f};  // seconds
    FloatRange startSpeed{1.0f, 1.0f};     // units a second
    FloatRange startSize{0.1f, 0.1f};      // width; a sprite keeps its proportions
    FloatRange startRotation{0.0f, 0.0f};
    FloatRange angularVelocity{0.0f, 0.0f};  // degrees a second

    EmissionShape shape = EmissionShape::Point;
    float radius = 0.5f;
    Vec2 boxSize{1.0f, 1.0f};
    float direction = 90.0f;
    float spread = 0.0f;  // width of the cone particles leave in; 360 all round

    Vec2 gravity{0.0f, 0.0f};  // units a second squared, along the simulation space's axes
    float drag = 0.0f;         // speed lost, as a rate a second (exponential)

    // Size multiplier and colour from birth to death; an end alpha of 0 fades them out.
    float startSizeScale = 1.0f;
    float endSizeScale = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Each particle takes one of these tints (confetti); none leaves them untinted.
    std::vector<Color> palette;

    SimulationSpace space = SimulationSpace::Local;
    // Unscaled time goes on while the game is paused.
    bool useUnscaledTime = false;
};

}  // namespace engine
