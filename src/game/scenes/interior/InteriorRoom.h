#pragma once

#include "engine/core/GameObject.h"
#include "game/meta/InteriorUpgrades.h"

namespace game::interior {

// The room of the interior scene, tagged "RestaurantBG": every restaurant's items with their
// level bullets, sparkles and upgrade buttons, run by InteriorUpgrades.
InteriorUpgrades& buildInteriorRoom(engine::GameObject& canvas);

}  // namespace game::interior
