#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class World;
}  // namespace engine

namespace game {

// The name the pre-play popup's copy has under the canvas, and its buttons under it.
inline constexpr const char* kPrePlayName = "PrePlay";
inline constexpr const char* kPrePlayPlay = "BG/PlayBtn";
inline constexpr const char* kPrePlayKitchen = "BG/upgradeKitchenBtn";
inline constexpr const char* kPrePlayInterior = "BG/upgradeInteriorBtn";
inline constexpr const char* kPrePlayClose = "BG/Close";

// The pre-play popup names::prePlayPopup ("Game/PrePlay") the map opens for a restaurant.
void registerPrePlayTemplate(engine::World& world);

// Popup parts the restaurant popups share: the cocoa text of a cream panel, the round close
// button in a panel's top right corner, and a gentle endless bob of an object `pixels` down.
namespace popup_parts {
engine::Label& makeText(engine::GameObject& parent, std::string name, std::string text,
                        float fontSize, engine::Vec2 centre, engine::Vec2 size);
void makeCloseButton(engine::GameObject& panel, float halfWidth, float halfHeight,
                     std::function<void()> onClick);
void bob(engine::GameObject& object, float pixels);
}  // namespace popup_parts

}  // namespace game
