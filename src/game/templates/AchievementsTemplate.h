#pragma once

namespace engine {
class World;
}

namespace game {

// The achievements list "Game/Achievements": every achievement as a tile of a grid that fits
// the screen, with its text, its reward and its claim button.
void registerAchievementsTemplate(engine::World& world);

}  // namespace game
