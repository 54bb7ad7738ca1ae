#pragma once

namespace engine {
class World;
}

// A spin of the fortune wheel is free once a calendar day (UTC, on the world's clock); any
// other spin is paid for by watching a rewarded sponsor card to the end.
namespace game::wheelSpinCost {

bool freeSpinWaits(engine::World& world);
// Marks today's free spin as taken.
void takeFreeSpin(engine::World& world);

}  // namespace game::wheelSpinCost
