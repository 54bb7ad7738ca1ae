#pragma once

namespace engine {
class World;
}

namespace game {

// The lives popups: the leave-level notice ("Game/LoseLifeMessage"), the buy-lives popup of a
// level ("Game/LifeInGame") and of the map ("Game/LifeRefillMap").
void registerLivesTemplates(engine::World& world);

}  // namespace game
