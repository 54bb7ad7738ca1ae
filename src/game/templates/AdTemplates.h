#pragma once

namespace engine {
class World;
}

namespace game {

// "Game/WatchVideo": the rewarded video offer.
void registerAdTemplates(engine::World& world);

}  // namespace game
