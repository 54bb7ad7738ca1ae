#pragma once

// The combo plaque at the bottom left of a level: the restaurant scene builds it, each dish
// served counts on it and the level controller empties it when the combo runs out.
namespace game::comboPlaque {

inline constexpr const char* container = "ComboTimerContainer";
inline constexpr const char* timerRing = "timerFull";         // the time left in the combo
inline constexpr const char* count = "ComboCount";            // "3X"
inline constexpr const char* loadingBar = "ComboLoadingBar";  // fills towards the longest combo
inline constexpr const char* stars = "StarParticles";         // bursts at the longest combo
inline constexpr const char* gold = "ComboGold";              // what the longest combo pays, "+6"

}  // namespace game::comboPlaque
