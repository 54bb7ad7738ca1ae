#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/ParticleSettings.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderable.h"

namespace engine {

// Small effects made of many short-lived particles: coin bursts, sparkles, smoke,
// fireworks, confetti. Every random pick comes from the world's seeded generator, so a run
// repeats exactly. Particles draw as the sprite, or as plain rectangles without one.
class ParticleSystem : public Component, public Renderable {
public:
    ParticleSettings settings;

    // By resource path; "" draws plain rectangles.
    void setSprite(std::string_view path);
    const std::shared_ptr<const SpriteAsset>& sprite() const { return sprite_; }

    // Starts a new emission cycle; particles already alive carry on.
    void play();
    // Emission ends; live particles run out their lives.
    void stop();
    // Removes every live particle at once.
    void clear() { particles_.clear(); }
    // `count` particles now, played or not (as far as maxParticles allows).
    void emit(int count);

    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }

    void draw(DrawList& out, const DrawContext& context) const override;

protected:
    void onEnable() override { autoPlayPending_ = true; }
    void onDisable() override;
    void update() override;

private:
    struct Particle {
        Vec2 position;  // in the simulation space
        Vec2 velocity;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        float size = 0.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
        Color tint;
    };

    void simulate(float deltaSeconds);
    void runEmission(float deltaSeconds);
    // Bursts due in [from, to) of the cycle, and the steady rate over that span.
    void emitOver(float from, float to);
    Particle spawn();
    Vec2 shapeOffset();
    // `life` runs from 0 at birth to 1 at death.
    Placement placeOf(const Particle& particle, float life) const;

    std::shared_ptr<const SpriteAsset> sprite_;
    std::vector<Particle> particles_;  // oldest first, the order they are drawn in
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;  // fraction of a particle the rate owes
    bool emitting_ = false;
    bool autoPlayPending_ = false;
};

}  // namespace engine
