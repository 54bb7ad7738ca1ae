/*
 * Schedules two notifications, checks their due times and texts, then cancels them and counts the
 * log lines each call left.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Log.h"
#include "platform/LocalNotifications.h"

namespace {

using namespace std::chrono_literals;

TEST(LocalNotificationsTest, KeepsTheScheduleAndLogsEveryCall) {
    engine::log().clear();
    platform::LocalNotifications notifications;
    const engine::Clock::TimePoint now = std::chrono::sys_days{std::chrono::year{2024} / 1 / 1};
    const int first = notifications.schedule({.title = "A", .text = "first"}, 60s, now);
    // Its own now is a second later, so the due time shows that the delay is added to the time
    // passed in.
    const int second = notifications.schedule({.title = "B", .text = "second"}, 2h, now + 1s);
    EXPECT_NE(first, second);
    ASSERT_EQ(notifications.pending().size(), 2u);
    EXPECT_EQ(notifications.pending()[0].fireAt, now + 60s);
    EXPECT_EQ(notifications.pending()[1].fireAt, now + 1s + 2h);
    EXPECT_EQ(notifications.pending()[1].content.text, "second");

    notifications.cancelAll();
    EXPECT_TRUE(notifications.pending().empty());
    EXPECT_EQ(engine::log().count(engine::LogLevel::Info, "LocalNotifications: scheduled"), 2u);
    // The count in the text is the one from before the cancelling, as the list is empty
    // afterwards.
    EXPECT_EQ(
        engine::log().count(engine::LogLevel::Info, "LocalNotifications: cancel all (2 pending)"),
        1u);
}

}  // namespace
