#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

namespace game {

// A moment as the save store keeps it: UTC ticks of 100 ns since 0001-01-01 00:00, written
// as the decimal text of a signed 64-bit value whose top bit marks a local time (so a local
// moment reads negative). The mark says how the moment was taken, not a different instant.
struct TickMoment {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // 1970-01-01 00:00 UTC.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // 9999-12-31 23:59:59.9999999, the last tick there is.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    std::int64_t utcTicks = 0;
    bool local = false;

    static TickMoment at(engine::Clock::TimePoint instant, bool local);
    // The stored text; nothing when it is not a number or names no tick in range.
    static std::optional<TickMoment> fromText(std::string_view text);
    std::string toText() const;

    // Hours from `earlier` to this moment, fractions included; negative when it is later.
    double hoursSince(const TickMoment& earlier) const;

    friend bool operator==(const TickMoment&, const TickMoment&) = default;
};

}  // namespace game
