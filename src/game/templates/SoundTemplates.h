#pragma once

namespace engine {
class World;
}

namespace game {

// "Game/SoundManager": the effects manager with its shared player and every clip of its
// catalogue, and "Game/Settings", the settings popup.
void registerSoundTemplates(engine::World& world);

}  // namespace game
