#pragma once

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kSandboxScene = "Sandbox";

// A demonstration screen with every widget at work, until the real scenes exist.
void buildSandboxScene(engine::World& world);

}  // namespace game
