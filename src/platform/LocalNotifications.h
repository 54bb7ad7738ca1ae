#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Clock.h"

namespace platform {

struct Notification {
    std::string title{};
    std::string text{};
    std::string largeIcon{};  // resource path of the application icon
    std::string smallIcon{};  // resource path of the status-bar icon
    engine::Color smallIconColor = engine::Color::white();
};

struct ScheduledNotification {
    int id = 0;
    Notification content;
    std::chrono::seconds delay{0};
    engine::Clock::TimePoint fireAt;
};

// The device's local notifications as a notifications package offers them. Nothing is
// delivered here: the schedule is kept in memory for whoever asks, and every call goes to
// the developer log.
class LocalNotifications {
public:
    void cancelAll();
    // Returns the new notification's id.
    int schedule(Notification content, std::chrono::seconds delay, engine::Clock::TimePoint now);
    const std::vector<ScheduledNotification>& pending() const { return pending_; }

private:
    std::vector<ScheduledNotification> pending_;
    int nextId_ = 1;
};

}  // namespace platform
