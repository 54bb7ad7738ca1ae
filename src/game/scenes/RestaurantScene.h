#pragma once

#include "game/sound/SoundGame.h"

namespace engine {
class World;
}

namespace game {

// The four level scenes "Restaurant1" to "Restaurant4": one layout, each restaurant with its
// own art, decor and customer looks.
void registerRestaurantScenes(engine::World& world);

// The music every level plays.
inline constexpr const char* kLevelMusic = SoundGame::kMusic;

// Parts of a level scene found by name, by the bot that plays through taps among others.
namespace levelNames {

// Under the canvas.
inline constexpr const char* customers = "Customers";
inline constexpr const char* kitchen = "Kitchen";
// The mission popup's button, and the extra-time offer's decline in its message window.
inline constexpr const char* playButton = "btn-play";
inline constexpr const char* popupWindow = "Window";
inline constexpr const char* declineExtraTime = "LoseAndHide";

}  // namespace levelNames
}  // namespace game
