/*
 * Replaces all pending local notifications with a single reminder set kDelay after the given time,
 * so a later call moves the reminder instead of adding a second one.
 */
#include "game/progress/DailyReminder.h"

#include "platform/LocalNotifications.h"

namespace game {

void DailyReminder::schedule(platform::LocalNotifications& notifications,
                             engine::Clock::TimePoint now) {
    notifications.cancelAll();
    notifications.schedule(
        {.title = "Brasova",
         .text = "Chef, Get Your Daily Reward! Come back and serve the customers!",
         .largeIcon = "AppIcon",
         .smallIcon = "Star",
         .smallIconColor = {0.0f, 0.6f, 1.0f, 1.0f}},
        kDelay, now);
}

}  // namespace game
