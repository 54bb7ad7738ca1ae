#pragma once

#include <functional>
#include <string_view>

#include "engine/time/Clock.h"

namespace engine {
class World;
}

namespace game {

// What the map opens when the player arrives, stacked in this order: the upgrade screen the
// last win asked for, the daily calendar, at most one offer, and a newly unlocked restaurant.
namespace mapArrival {

inline constexpr const char* kDailyRewards = "Game/Daily Rewards Landscape";
inline constexpr const char* kMasterChefPack = "Game/MasterChefPack";
inline constexpr const char* kWeekendPromo = "Game/WeekendPromo";
inline constexpr const char* kStarterPack = "Game/StarterPack";
inline constexpr const char* kKitchenPack = "Game/KitchenPack";

// Which offers the player already bought (and so never sees again).
struct Purchases {
    bool weekendPack = false;
    bool starterPack = false;
    bool kitchenPack = false;
};

// The offer popup drawn, or nullptr for none. The four chances are tested in turn, each with
// a fresh number from `draw` (uniform in [0, 1)); the weekend promotion only on a Saturday or
// Sunday.
const char* chooseOffer(const std::function<double()>& draw, bool weekend,
                        const Purchases& purchases);

// Saturday or Sunday on the local calendar at `now`.
bool isWeekend(engine::Clock::TimePoint now);

// Opens what waits for the player, in order, in the scene `sceneName`: the upgrade screens and
// the unlocked restaurant anywhere, the calendar and the offer only on the map.
void openWaitingPopups(engine::World& world, std::string_view sceneName);

}  // namespace mapArrival
}  // namespace game
