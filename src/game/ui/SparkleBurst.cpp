/*
 * Configures a particle system as a single non-looping burst whose timing, speed and size scale
 * with strength.
 */
#include "game/ui/SparkleBurst.h"

namespace game {

void makeSparkleBurst(engine::ParticleSystem& system, int count, float strength, bool playOnAwake) {
    system.setSprite("Particles/sparkle");
    engine::ParticleSettings& s = system.settings;
    s.loop = false;
    s.playOnAwake = playOnAwake;
    s.duration = 0.5f * strength;
    s.ratePerSecond = 0;
    s.bursts = {{0.0f, count}};
    // Reach grows faster than strength, being speed times lifetime: the slowest, shortest-lived
    // sparkle covers 0.24 at strength 1 and 0.96 at 2.
    s.startLifetime = {0.3f * strength, 0.6f * strength};
    s.startSpeed = {0.8f * strength, 1.6f * strength};
    s.startSize = {0.1f * strength, 0.2f * strength};
    s.spread = 360;
    s.startColor = engine::Color::hex(0xFFC928);
    s.endColor = engine::Color::hex(0xFFF4DF, 0.0f);
}

}  // namespace game
