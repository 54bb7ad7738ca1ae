#pragma once

// Names that scene builders give and the game's components look for, shared by both.
namespace game::names {

// The root of every scene's interface, tagged and named alike; popups and flying effects
// go under it.
inline constexpr const char* canvas = "Canvas";

// Scenes the map and its popups go to.
inline constexpr const char* mapScene = "Map";
inline constexpr const char* interiorScene = "InteriorUpgrade";

// Popup templates opened from more than one screen.
inline constexpr const char* prePlayPopup = "Game/PrePlay";
inline constexpr const char* kitchenUpgradesPopup = "Game/KitchenUpgrades";
inline constexpr const char* interiorUpgradePopup = "Game/InteriorUpgradePopup";
inline constexpr const char* unlockRestaurantPopup = "Game/UnlockRestaurant";
inline constexpr const char* unlockRestaurantCompletePopup = "Game/UnlockRestaurantComplete";
inline constexpr const char* nextWorldPopup = "Game/NextWorld";

}  // namespace game::names
