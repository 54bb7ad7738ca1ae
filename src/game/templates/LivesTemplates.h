#pragma once

namespace engine {
class World;
}

namespace game {

// The lives popups of a level: the leave-level notice ("Game/LoseLifeMessage") and the
// buy-lives popup ("Game/LifeInGame").
void registerLivesTemplates(engine::World& world);

}  // namespace game
