#pragma once

#include "engine/core/Component.h"

namespace game {

// Puts a particle effect where its parent is drawn, so that it shows inside a popup: among
// its siblings it takes the place its parent has among its own. Drawing follows the tree,
// one layer for everything, so the layer the effect takes is its parent's by construction;
// both are logged.
class SetLayerParticles : public engine::Component {
public:
    // The one drawing layer of every object.
    static constexpr int kLayer = 0;

protected:
    void start() override;
};

}  // namespace game
