#pragma once

namespace engine {
class World;
}

namespace game {

// The four level scenes "Restaurant1" to "Restaurant4": one layout, each restaurant with its
// own art, decor and customer looks.
void registerRestaurantScenes(engine::World& world);

}  // namespace game
