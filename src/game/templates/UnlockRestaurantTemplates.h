#pragma once

namespace engine {
class World;
}

namespace game {

// The names the copies have under the canvas, and the buttons under them.
inline constexpr const char* kUnlockRestaurantName = "UnlockRestaurant";
inline constexpr const char* kUnlockRestaurantBuy = "Panel/BuyBtn";
inline constexpr const char* kUnlockRestaurantClose = "Panel/Close";
inline constexpr const char* kUnlockCompleteName = "UnlockRestaurantComplete";
inline constexpr const char* kUnlockCompleteOpen = "Panel/btnOpenRestaurant";
inline constexpr const char* kUnlockCompleteAwesome = "Panel/btnAwesome";
inline constexpr const char* kNextWorldName = "NextWorld";
inline constexpr const char* kNextWorldUnlock = "Panel/btnUnlockNow";
inline constexpr const char* kNextWorldClose = "Panel/Close";

// The unlock popup names::unlockRestaurantPopup opened over a locked restaurant's pre-play
// popup, the announcement names::unlockRestaurantCompletePopup of a newly open restaurant, and
// the next-world signpost popup names::nextWorldPopup.
void registerUnlockRestaurantTemplates(engine::World& world);

}  // namespace game
