#pragma once

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kLoadScreenScene = "LoadScreen";

// The scene loader's waiting screen: the loading look, holding the next scene until the
// native ad's answer has been in view long enough.
void buildLoadScreenScene(engine::World& world);

}  // namespace game
