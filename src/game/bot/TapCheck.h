#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// Shown: active in the hierarchy and not on its way out.
bool shownOnScreen(const engine::GameObject* object);

// A tap on the centre of `target` reaches it (or something inside it): nothing covers it there
// and no popup holding it is still coming in or going.
bool tapReaches(engine::World& world, engine::GameObject& target);
// The same for a tap at `canvasPixels`, a point anywhere on the canvas.
bool tapReachesAt(engine::World& world, engine::GameObject& target, engine::Vec2 canvasPixels);

// While a tutorial runs: what its step shown now points the player at, once a tap on it
// reaches it (food once cooked); nullptr meanwhile, and when the step moves on by itself.
engine::GameObject* tutorialTap(engine::World& world);

}  // namespace game
