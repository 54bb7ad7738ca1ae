#include "game/wheel/WheelSpinCost.h"

#include <chrono>

#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "game/progress/StoreKeys.h"

namespace game::wheelSpinCost {
namespace {

// Days since 1970-01-01; the stored day of a store that never spun is 0, long past.
int today(engine::World& world) {
    const auto day = std::chrono::floor<std::chrono::days>(world.clock().now());
    return static_cast<int>(day.time_since_epoch().count());
}

}  // namespace

bool freeSpinWaits(engine::World& world) {
    return world.preferences()->getInt(keys::wheelFreeSpinDay) < today(world);
}

void takeFreeSpin(engine::World& world) {
    world.preferences()->setInt(keys::wheelFreeSpinDay, today(world));
}

}  // namespace game::wheelSpinCost
