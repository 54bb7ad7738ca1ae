#pragma once

namespace engine {
class World;
}

namespace game {

// The level's banners ("Game/PreWin", "Game/PreLose"), its fireworks, the flying experience
// ("Game/XpEffect") and the sparkle of a won star ("Game/StarParticles").
void registerLevelTemplates(engine::World& world);

}  // namespace game
