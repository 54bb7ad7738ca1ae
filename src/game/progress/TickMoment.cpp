/*
 * Packs an instant's tick count and its local mark into one signed 64-bit number and back. The
 * largest tick lies below the top bit, so the mark never overlaps the count.
 */
#include "game/progress/TickMoment.h"

#include <charconv>
#include <chrono>

namespace game {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TickMoment::kTicksPerSecond>>;

constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;

}  // namespace

TickMoment TickMoment::at(engine::Clock::TimePoint instant, bool local) {
    const auto sinceUnix = std::chrono::floor<Ticks>(instant.time_since_epoch());
    return {kUnixEpochTicks + sinceUnix.count(), local};
}

std::optional<TickMoment> TickMoment::fromText(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(value);
    // With the mark cleared the count cannot be negative, so only the upper bound needs a test.
    const auto ticks = static_cast<std::int64_t>(bits & ~kLocalMark);
    if (ticks > kMaxTicks) return std::nullopt;
    return TickMoment{ticks, (bits & kLocalMark) != 0};
}

std::string TickMoment::toText() const {
    const std::uint64_t bits = static_cast<std::uint64_t>(utcTicks) | (local ? kLocalMark : 0);
    return std::to_string(static_cast<std::int64_t>(bits));
}

double TickMoment::hoursSince(const TickMoment& earlier) const {
    constexpr double kTicksPerHour = 3600.0 * kTicksPerSecond;
    // The marks are ignored, as both counts are UTC; 72,000,000,000 ticks apart gives 2.0.
    return static_cast<double>(utcTicks - earlier.utcTicks) / kTicksPerHour;
}

}  // namespace game
