#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

// The colours the game's screens share, and where the in-game interface pictures live.
namespace game::palette {

inline constexpr engine::Color kCocoa = engine::Color::hex(0x4A2A1A);        // text on cream
inline constexpr engine::Color kCreamDeep = engine::Color::hex(0xF2DDB8);    // wells in panels
inline constexpr engine::Color kShade = engine::Color::hex(0x4A2A1A, 0.6f);  // behind a popup
inline constexpr engine::Color kCream = engine::Color::hex(0xFFF4DF);        // popup wells
inline constexpr engine::Color kCaramel = engine::Color::hex(0xF0A24E);      // popup frames

// "coin" -> "Graphics/INGAME Top GUI/coin"
inline std::string hudSprite(std::string_view name) {
    return "Graphics/INGAME Top GUI/" + std::string(name);
}

}  // namespace game::palette
