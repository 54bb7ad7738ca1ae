/*
 * Adds up scaled frame time and writes one repeating fraction to both images.
 */
#include "game/scenes/sandbox/SandboxDemos.h"

#include <cmath>

#include "engine/core/World.h"

namespace game::sandbox {

void FillClock::update() {
    elapsed_ += world().time().deltaTime();
    // With 7 seconds elapsed, a phase of 2 and a 6 second cook, 9 wraps to 3 and gives 0.5.
    const float t = std::fmod(elapsed_ + phase, cookSeconds) / cookSeconds;
    if (auto* f = fill.get()) f->setFillAmount(t);
    if (auto* b = bar.get()) b->setFillAmount(t);
}

}  // namespace game::sandbox
