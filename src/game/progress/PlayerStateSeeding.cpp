/*
 * Gives a new player the starting state, group by group, and leaves alone what the store already
 * holds. Each group is guarded by the presence of a key, not by its value, so seedFirstRun can run
 * again without paying or resetting anything twice. The volumes are seeded by a separate call,
 * which seedFirstRun does not make.
 */
#include "game/progress/PlayerStateSeeding.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/progress/DailyReminder.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "platform/Lives.h"

namespace game {
namespace {

constexpr int kFirstInfiniteLivesMinutes = 60;

void seedWallet(engine::World& world) {
    engine::PreferenceStore& prefs = *world.preferences();
    if (!prefs.hasKey(keys::unlockedRestaurant)) GlobalFunctions::UnlockRestaurant(world, 1);
    // The amounts are added to the balance rather than set, so this marker is what stops a second
    // run from paying them again.
    if (!prefs.hasKey(keys::initialCoinsGemsGiven)) {
        GlobalFunctions::AddCoins(world, GameConstant::STARTING_COINS);
        GlobalFunctions::AddGems(world, GameConstant::STARTING_GEMS);
        prefs.setInt(keys::initialCoinsGemsGiven, 1);
    }
}

void seedAppliances(engine::PreferenceStore& prefs) {
    // Restaurant by restaurant; the first one guards them all.
    if (prefs.hasKey(keys::kitchenUpgrades.front())) return;
    // A key added to the list later is not seeded in a store that already holds the first one.
    for (std::string_view key : keys::kitchenUpgrades) prefs.setInt(key, 1);
}

void seedInterior(engine::PreferenceStore& prefs) {
    // One key stands for the whole grid of items and restaurants, so raising RestaurantsNumber
    // writes nothing new into a store seeded before.
    if (prefs.hasKey(keys::interior(keys::aquarium, 1))) return;
    for (std::string_view item : keys::interiorItems) {
        for (int restaurant = 1; restaurant <= GameConstant::RestaurantsNumber; ++restaurant) {
            prefs.setInt(keys::interior(item, restaurant), 0);
        }
    }
}

void seedBoosters(engine::PreferenceStore& prefs) {
    if (prefs.hasKey(keys::boosters.front())) return;
    for (std::string_view key : keys::boosters) prefs.setInt(key, 1);
}

void seedInfiniteLives(engine::World& world) {
    engine::PreferenceStore& prefs = *world.preferences();
    if (prefs.hasKey(keys::infiniteLivesGiven)) return;
    platform::Lives::grantInfinite(world, kFirstInfiniteLivesMinutes);
    prefs.setInt(keys::infiniteLivesGiven, 1);
}

}  // namespace

void PlayerStateSeeding::seedVolumes(engine::World& world) {
    engine::PreferenceStore& prefs = *world.preferences();
    // A volume the player turned down to 0 is still a stored key and is kept.
    if (!prefs.hasKey(keys::volumeMusic)) prefs.setFloat(keys::volumeMusic, 1.0f);
    if (!prefs.hasKey(keys::volumeSound)) prefs.setFloat(keys::volumeSound, 1.0f);
}

void PlayerStateSeeding::seedFirstRun(engine::World& world,
                                      platform::LocalNotifications& notifications) {
    engine::PreferenceStore& prefs = *world.preferences();
    seedWallet(world);
    seedAppliances(prefs);
    // The one step without a guard here: it runs on every call, counted from the current time.
    DailyReminder::schedule(notifications, world.clock().now());
    seedInterior(prefs);
    seedBoosters(prefs);
    seedInfiniteLives(world);
    if (!prefs.hasKey(keys::showKitchenUpgrade)) prefs.setInt(keys::showKitchenUpgrade, 0);
    prefs.save();
}

}  // namespace game
