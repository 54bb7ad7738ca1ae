#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class Transform;
class World;

// The commands of every active object of the live scenes, in painting order.
void collectDrawList(const World& world, DrawList& out);

// Where an object's rectangle lands on the canvas.
Placement placementOf(const Transform& transform);

}  // namespace engine
