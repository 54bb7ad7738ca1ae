/*
 * Copies the parent's sibling index to the effect once at start, so a parent at index 2 puts the
 * effect at index 2 among its own siblings; without a parent it only logs an error.
 */
#include "game/ui/SetLayerParticles.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/GameObject.h"

namespace game {

void SetLayerParticles::start() {
    engine::GameObject* parent = gameObject().parent();
    if (!parent) {
        engine::log().error("SetLayerParticles: " + gameObject().name() + " has no parent");
        return;
    }
    gameObject().setSiblingIndex(parent->siblingIndex());
    engine::log().info("SetLayerParticles: layer " + std::to_string(kLayer));
    engine::log().info("SetLayerParticles: parent layer " + std::to_string(kLayer));
}

}  // namespace game
