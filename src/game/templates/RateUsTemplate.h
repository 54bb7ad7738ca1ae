#pragma once

namespace engine {
class World;
}

namespace game {

// The rating prompt "Game/RateUs" that the won screen opens every fifth level until it is
// answered: rating stores the answer and closes it, "Later" only closes it.
void registerRateUsTemplate(engine::World& world);

}  // namespace game
