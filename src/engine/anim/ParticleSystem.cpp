/*
 * Simulates and draws short-lived particles from settings that are read afresh each frame.
 * update() first ages, moves and removes the live particles and then emits, so a new one is not
 * moved until the following update. runEmission() splits the frame's time at cycle ends,
 * emitOver() turns each span into burst and rate counts, and emit() adds what spawn() returns up
 * to the limit. draw() works out size, colour and placement from age without changing the
 * particles.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A cycle shorter than this would make a long frame spin through thousands of loops.
constexpr float kShortestCycle = 0.01f;
// Keeps lifetimes above zero, because draw() divides by them.
constexpr float kShortestLife = 1e-4f;

Vec2 unitVector(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

Color multiply(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}

}  // namespace

void ParticleSystem::setSprite(std::string_view path) {
    sprite_ = path.empty() ? nullptr : world().resources().sprites().get(path);
}

// Clearing the pending flag stops the next update() from restarting a cycle that was started by
// hand.
void ParticleSystem::play() {
    autoPlayPending_ = false;
    emitting_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
}

// Clearing the pending flag lets a stop() made before the first update cancel the automatic start.
void ParticleSystem::stop() {
    autoPlayPending_ = false;
    emitting_ = false;
}

// Particles beyond the limit are dropped, not queued for later.
void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && particles_.size() < settings.maxParticles; ++i) {
        particles_.push_back(spawn());
    }
}

void ParticleSystem::onDisable() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::update() {
    // Decided here rather than in onEnable, so settings made right after adding the
    // component count.
    if (autoPlayPending_ && settings.playOnAwake) play();
    autoPlayPending_ = false;
    const Time& clock = world().time();
    const float delta = settings.useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    simulate(delta);
    runEmission(delta);
}

void ParticleSystem::simulate(float deltaSeconds) {
    // Exponential damping gives the same slowdown however the time is divided: two steps of 0.05
    // seconds multiply to the factor of one step of 0.1.
    const float damping = std::exp(-std::max(0.0f, settings.drag) * deltaSeconds);
    for (Particle& p : particles_) {
        p.age += deltaSeconds;
        p.velocity = (p.velocity + settings.gravity * deltaSeconds) * damping;
        p.position += p.velocity * deltaSeconds;
        p.rotation += p.angularVelocity * deltaSeconds;
    }
    // std::erase_if keeps the survivors in order, so the oldest are still drawn first.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// With a looping duration of 1, cycleTime_ at 0.9 and a frame of 0.3, this emits over 0.9 to 1,
// wraps, then emits over 0 to 0.2. Every pass that does not return uses up the rest of a cycle,
// and the minimum duration bounds how many passes a frame can take.
void ParticleSystem::runEmission(float deltaSeconds) {
    float remaining = deltaSeconds;
    while (emitting_) {
        const float duration = std::max(settings.duration, kShortestCycle);
        const float left = std::max(0.0f, duration - cycleTime_);  // duration may have shrunk
        if (remaining < left) {
            emitOver(cycleTime_, cycleTime_ + remaining);
            cycleTime_ += remaining;
            return;
        }
        // If the duration shrank below cycleTime_, the span runs backwards and emits no bursts and
        // no new rate share; the cycle simply ends.
        emitOver(cycleTime_, duration);
        remaining -= left;
        cycleTime_ = 0.0f;
        // Without looping, the time left over in the frame is discarded.
        emitting_ = settings.loop;
    }
}

void ParticleSystem::emitOver(float from, float to) {
    for (const ParticleBurst& burst : settings.bursts) {
        // The half-open span fires a burst on a frame boundary once, not twice. A burst timed at
        // or past the cycle's duration does not fire.
        if (burst.time >= from && burst.time < to) emit(burst.count);
    }
    // At 10 a second and 60 frames a second, each frame adds about 0.17, so a particle appears
    // roughly every sixth frame instead of being rounded away.
    rateCarry_ += std::max(0.0f, settings.ratePerSecond) * std::max(0.0f, to - from);
    const float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    emit(static_cast<int>(whole));
}

ParticleSystem::Particle ParticleSystem::spawn() {
    Random& random = world().random();
    const ParticleSettings& s = settings;
    Particle p;
    p.lifetime = std::max(s.startLifetime.pick(random), kShortestLife);
    // The cone is centred on the direction: 90 with a spread of 30 covers 75 to 105 degrees.
    const float heading = s.direction + (random.value() - 0.5f) * s.spread;
    p.velocity = unitVector(heading) * s.startSpeed.pick(random);
    p.position = shapeOffset();
    p.size = s.startSize.pick(random);
    p.rotation = s.startRotation.pick(random);
    p.angularVelocity = s.angularVelocity.pick(random);
    p.tint = s.palette.empty() ? Color::white()
                               : s.palette[static_cast<std::size_t>(
                                     random.range(0, static_cast<int>(s.palette.size())))];
    if (s.space == SimulationSpace::World) {
        // Born in the emitter's frame, then free of it.
        const Transform& t = transform();
        const float turn = t.rotation();
        p.position = t.worldMatrix().apply(p.position);
        // Only the emitter's rotation reaches the velocity; its scale affects the birth position
        // through the matrix but not the speed.
        p.velocity = unitVector(heading + turn) * p.velocity.length();
        p.rotation += turn;
    }
    return p;
}

Vec2 ParticleSystem::shapeOffset() {
    Random& random = world().random();
    switch (settings.shape) {
        case EmissionShape::Point:
            return {};
        case EmissionShape::Circle: {
            // The square root spreads them evenly over the disc, not bunched at the centre.
            const float reach = settings.radius * std::sqrt(random.value());
            return unitVector(random.value() * 360.0f) * reach;
        }
        case EmissionShape::Box:
            return {(random.value() - 0.5f) * settings.boxSize.x,
                    (random.value() - 0.5f) * settings.boxSize.y};
    }
    return {};
}

Placement ParticleSystem::placeOf(const Particle& particle, float life) const {
    const float width = particle.size * (settings.startSizeScale +
                                         (settings.endSizeScale - settings.startSizeScale) * life);
    // Height follows from width: a 64 by 32 sprite gives 0.5. Without a usable sprite width the
    // particle is square.
    const float aspect =
        sprite_ && sprite_->size.x > 0.0f ? sprite_->size.y / sprite_->size.x : 1.0f;
    Vec2 centre = particle.position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = particle.rotation;
    // Local particles take the emitter's transform at each draw, which is what makes them follow
    // it. World particles were already converted in spawn().
    if (settings.space == SimulationSpace::Local) {
        const Affine2 m = transform().worldMatrix();
        centre = m.apply(centre);
        scale = m.scale();
        rotation += m.rotationDegrees();
    }
    Placement place;
    place.centre = space::worldToCanvas(centre);
    place.size = Vec2{width * scale.x, width * aspect * scale.y} * space::kPixelsPerUnit;
    // Counter-clockwise with y up is clockwise on the y-down canvas.
    place.rotation = -rotation;
    return place;
}

void ParticleSystem::draw(DrawList& out, const DrawContext& context) const {
    for (const Particle& p : particles_) {
        const float life = std::min(p.age / p.lifetime, 1.0f);  // 0 at birth, 1 at death
        Color colour =
            multiply(Color::lerpUnclamped(settings.startColor, settings.endColor, life), p.tint);
        colour.a *= context.alpha;
        // A fully transparent particle stays alive and keeps counting towards the limit, but adds
        // nothing to the draw list.
        if (colour.a <= 0.0f) continue;
        if (sprite_) {
            SpriteDraw d;
            d.sprite = sprite_;
            d.place = placeOf(p, life);
            d.color = colour;
            out.add(std::move(d));
        } else {
            out.add(RectDraw{placeOf(p, life), colour, 0.0f});
        }
    }
}

}  // namespace engine
