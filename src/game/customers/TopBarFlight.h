#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

// Where the payments land on the level's top bar, as its builder names them.
namespace topBarTargets {

inline constexpr const char* coins = "CoinsContainer";
inline constexpr const char* coinsIcon = "CoinsImg";        // the coin flies to it
inline constexpr const char* coinsBurst = "coinTopEffect";  // sparkles when it lands
inline constexpr const char* xp = "XPContainer";
inline constexpr const char* xpIcon = "XpImg";
inline constexpr const char* xpBurst = "XpTopEffect";

}  // namespace topBarTargets

// A payment seen by the player: a coin and an experience star fly from `from` (a world
// position) to the counters of the level's top bar `topBar`, drawn in front of the whole level
// as the last children of `level`, and both counters sparkle.
void flyPaymentToTopBar(engine::GameObject& level, engine::Vec2 from, engine::GameObject& topBar);

}  // namespace game
