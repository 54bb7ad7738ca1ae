#pragma once

namespace engine {
class World;
}

namespace game {

// The level's banners ("Game/PreWin", "Game/PreLose"), its fireworks, the flying experience
// ("Game/XpEffect"), the sparkle of a won star ("Game/StarParticles") and the customer looks
// ("Game/Customers/Customer1".."4").
void registerLevelTemplates(engine::World& world);

}  // namespace game
