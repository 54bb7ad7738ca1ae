#pragma once

namespace engine {
class World;
}

namespace game {

// The popup every level opens with: title, coin goal, goal icon, the three booster panels
// and the play button.
void registerMissionPopupTemplate(engine::World& world);

}  // namespace game
