#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/customers/mainCharacter.h"

namespace game {

// The chef as a level places it: "mainCharacterContainer" > "mainCharacter" (tagged
// "mainCharacter", with the controller) > the rig "Chef" and "Dishes" holding the hidden hand
// slots "LeftHand" and "RightHand". `feetPx` in design pixels relative to `parent`.
mainCharacter& buildMainCharacter(engine::GameObject& parent, engine::Vec2 feetPx, float scale);

inline constexpr const char* kChefContainer = "mainCharacterContainer";
// On each hand slot: shown on a carried plate while the profit booster is in force.
inline constexpr const char* kHandProfitBadge = "ProfitBioImage";

// "mainCharacterContainer/mainCharacter/Dishes": the hand slots, from the chef's parent.
std::string chefDishesPath();

}  // namespace game
