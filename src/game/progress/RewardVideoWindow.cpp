#include "game/progress/RewardVideoWindow.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/progress/TickMoment.h"

namespace game {

double RewardVideoWindow::hoursPassed(engine::World& world) const {
    engine::PreferenceStore& store = *world.preferences();
    if (!store.hasKey(countKey) || store.getInt(countKey) < testedFrom) return 0.0;
    const std::string text = store.getString(momentKey);
    const std::optional<TickMoment> last = TickMoment::fromText(text);
    if (!last) {
        // Every count written also writes its moment; a save that lost it must not close the
        // offer for good, so its window counts as run out.
        engine::log().error("RewardVideoWindow: \"" + std::string(momentKey) +
                            "\" holds no moment: \"" + text + "\"");
        return kWindowHours;
    }
    const double hours = TickMoment::at(world.clock().now(), true).hoursSince(*last);
    engine::log().info("Hour is : " + std::to_string(hours));
    return hours;
}

int RewardVideoWindow::count(engine::World& world) const {
    engine::PreferenceStore& store = *world.preferences();
    if (hoursPassed(world) >= kWindowHours) store.setInt(countKey, 0);
    return store.getInt(countKey);
}

void RewardVideoWindow::add(engine::World& world, int number) const {
    engine::PreferenceStore& store = *world.preferences();
    store.setInt(countKey, count(world) + number);
    store.setString(momentKey, TickMoment::at(world.clock().now(), true).toText());
}

}  // namespace game
