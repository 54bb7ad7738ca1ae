#pragma once

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace game {

// "Game/SoundManager": the effects manager with its shared player and every clip of its
// catalogue, and "Game/Settings", the settings popup.
void registerSoundTemplates(engine::World& world);

// The round gear button that opens the settings popup.
engine::Button& makeSettingsButton(engine::GameObject& parent, engine::Vec2 centre);

}  // namespace game
