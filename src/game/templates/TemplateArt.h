#pragma once

#include <string>
#include <string_view>

// Where the pictures the popup templates share live.
namespace game {

// "noBurnBoost" -> "Graphics/Boosters/noBurnBoost"
inline std::string boosterArt(std::string_view name) {
    return "Graphics/Boosters/" + std::string(name);
}

}  // namespace game
