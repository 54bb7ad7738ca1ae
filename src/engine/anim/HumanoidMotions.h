#pragma once

#include <string>

#include "engine/anim/RigAnimation.h"

// Stock motions for the usual character rig: parts named as below, directly under the rig
// root, with the eyes under "Face". Register them under the names the game uses; a rig
// without some part just leaves that part still (after one log line).
namespace engine::humanoid {

inline constexpr const char* kBody = "Body";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kArmLeft = "ArmLeft";
inline constexpr const char* kArmRight = "ArmRight";
inline constexpr const char* kLegLeft = "LegLeft";
inline constexpr const char* kLegRight = "LegRight";
inline constexpr const char* kEyeLeft = "Face/EyeLeft";
inline constexpr const char* kEyeRight = "Face/EyeRight";

enum class Side { Left, Right };

// Legs swing in turn, the body bobs on each step, the arms swing against the legs.
RigAnimation walking(std::string name = "walking");
// Slow breathing, a slight nod and a blink every few seconds.
RigAnimation idle(std::string name = "idle");
// Shaking body and head on a quick bob, fists going.
RigAnimation angry(std::string name = "angry");
// Both arms held out in front (carrying), bobbing a little; play it on a track above a
// walk or an idle.
RigAnimation holdBothHands(std::string name = "BothHands");
// One arm held out, the other left to the tracks below.
RigAnimation holdOneHand(std::string name, Side side);

}  // namespace engine::humanoid
