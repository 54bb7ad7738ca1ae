#pragma once

namespace engine {
class World;
}

namespace platform {
class LocalNotifications;
}

namespace game {

// Gives a fresh store its starting values. Each group of keys is guarded by one key of it:
// a group whose guard is present is left alone, so a restart pays and resets nothing.
class PlayerStateSeeding {
public:
    PlayerStateSeeding() = delete;

    // Full volumes while none are stored.
    static void seedVolumes(engine::World& world);
    // The first frame of each run: unlocked restaurant, starting wallet, appliance levels,
    // the daily reminder, interior levels, boosters, the first infinite lives, the kitchen
    // upgrade mark; then the store is saved.
    static void seedFirstRun(engine::World& world, platform::LocalNotifications& notifications);
};

}  // namespace game
