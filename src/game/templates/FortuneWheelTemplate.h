#pragma once

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kFortuneWheelTemplate = "Game/FortuneWheel";
// The names its copy and parts have, for the bots and tests.
inline constexpr const char* kFortuneWheelName = "FortuneWheel";
inline constexpr const char* kWheelDisc = "Wheel";
inline constexpr const char* kWheelNeedle = "Needle";
inline constexpr const char* kWheelSpin = "Spin";
inline constexpr const char* kWheelClose = "Close";
inline constexpr const char* kWheelCongrats = "Congrats";
inline constexpr const char* kWheelCongratsOk = "OK";
inline constexpr const char* kWheelOdds = "Odds";

// The fortune wheel "Game/FortuneWheel": a seven-segment wheel under a fixed needle, the spin
// and close buttons, the table of each prize's chance for the next spin, and the
// congratulation card that names the prize won.
void registerFortuneWheelTemplate(engine::World& world);

}  // namespace game
