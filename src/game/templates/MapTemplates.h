#pragma once

namespace engine {
class World;
}

namespace game {

// The world map's own templates: the player marker "Game/Avatar".
void registerMapTemplates(engine::World& world);

}  // namespace game
