/*
 * Keeps scheduled notifications in memory and logs each change. An entry stays in the list after
 * its time has come, until cancelAll empties it.
 */
#include "platform/LocalNotifications.h"

#include <utility>

#include "engine/Log.h"

namespace platform {

void LocalNotifications::cancelAll() {
    engine::log().info("LocalNotifications: cancel all (" + std::to_string(pending_.size()) +
                       " pending)");
    pending_.clear();
}

int LocalNotifications::schedule(Notification content, std::chrono::seconds delay,
                                 engine::Clock::TimePoint now) {
    // cancelAll leaves nextId_ alone, so cancelled ids are not handed out again.
    const int id = nextId_++;
    engine::log().info("LocalNotifications: scheduled #" + std::to_string(id) + " \"" +
                       content.title + "\" in " + std::to_string(delay.count()) + " s");
    pending_.push_back({id, std::move(content), delay, now + delay});
    return id;
}

}  // namespace platform
