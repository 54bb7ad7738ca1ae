#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "game/level/GameTopBar.h"

namespace game::restaurant {

// The level's top bar across the wall's plain strip: coins with the three-star bar, the
// customers or seconds left, the experience, the goal icon and the pause button.
GameTopBar& buildLevelTopBar(engine::GameObject& canvas, std::function<void()> onPause);

}  // namespace game::restaurant
