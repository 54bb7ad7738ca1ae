#pragma once

#include "engine/anim/ParticleSystem.h"

namespace game {

// A one-shot puff of gold sparkles: where coins land, a star is won, a combo peaks.
// `strength` 1 is a small puff; more throws the sparkles farther, bigger and longer.
void makeSparkleBurst(engine::ParticleSystem& system, int count, float strength, bool playOnAwake);

}  // namespace game
