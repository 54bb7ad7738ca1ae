#pragma once

#include <chrono>

#include "engine/time/Clock.h"

namespace platform {
class LocalNotifications;
}

namespace game {

// The one local notification of the game: a reminder to come back, moved to a day after the
// latest start each time the game starts.
class DailyReminder {
public:
    static constexpr std::chrono::seconds kDelay{24 * 60 * 60};

    DailyReminder() = delete;

    // Cancels whatever is pending and schedules the reminder kDelay after `now`.
    static void schedule(platform::LocalNotifications& notifications, engine::Clock::TimePoint now);
};

}  // namespace game
