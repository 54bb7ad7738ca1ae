#pragma once

// Names that scene builders give and the game's components look for, shared by both.
namespace game::names {

// The root of every scene's interface, tagged and named alike; popups and flying effects
// go under it.
inline constexpr const char* canvas = "Canvas";

}  // namespace game::names
