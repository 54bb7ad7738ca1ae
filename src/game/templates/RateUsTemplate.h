#pragma once

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kRateUsTemplate = "Game/RateUs";
// The name its copy has under the canvas.
inline constexpr const char* kRateUsName = "RateUs";
// Its two buttons.
inline constexpr const char* kRateUsLater = "Later";
inline constexpr const char* kRateUsRate = "Rate";

// The rating prompt "Game/RateUs" that the won screen opens every fifth level until it is
// answered: rating stores the answer and closes it, "Later" only closes it.
void registerRateUsTemplate(engine::World& world);

}  // namespace game
