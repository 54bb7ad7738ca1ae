/*
 * Converts between clock instants and a fixed-width date-time text that carries its own UTC
 * offset. Writing shifts the instant by the offset and splits the result into date and time of
 * day; formatLocal only finds the offset and leaves the rest to format. Reading checks the layout,
 * then each field, and subtracts the offset again, so a text written within the limits below reads
 * back to its instant cut to 100 ns.
 */
#include "game/progress/RoundTripTime.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace game::roundTripTime {
namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::size_t kZonedLength = 33;  // "2024-03-09T10:00:00.0000000+01:00"
constexpr std::size_t kUtcLength = 28;    // "2024-03-09T10:00:00.0000000Z"
constexpr int kMaxOffsetMinutes = 14 * 60;
// The clock counts nanoseconds in 64 bits: some 292 years either side of 1970.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;

// The decimal number of `digits` characters at `at`; nothing unless they are all digits.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t digits) {
    int value = 0;
    const char* first = text.data() + at;
    const auto [stop, error] = std::from_chars(first, first + digits, value);
    // from_chars accepts a leading minus for an int, so "-5" would pass as two digits without the
    // sign test; "5:" fails because it stops early.
    if (error != std::errc{} || stop != first + digits || *first == '-' || *first == '+') {
        return std::nullopt;
    }
    return value;
}

bool separatorsAt(std::string_view text) {
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
           text[16] == ':' && text[19] == '.';
}

// The offset ahead of UTC the text ends with; nothing for a malformed or excessive one.
std::optional<minutes> offsetOf(std::string_view text) {
    if (text.size() == kUtcLength) {
        if (text[27] == 'Z') return minutes{0};
        return std::nullopt;
    }
    const char sign = text[27];
    if ((sign != '+' && sign != '-') || text[30] != ':') return std::nullopt;
    const auto hours = digitsAt(text, 28, 2);
    const auto mins = digitsAt(text, 31, 2);
    if (!hours || !mins || *mins >= 60) return std::nullopt;
    const int total = *hours * 60 + *mins;
    // "+14:00" gives 840 and passes, "+14:01" gives 841 and does not.
    if (total > kMaxOffsetMinutes) return std::nullopt;
    return minutes{sign == '-' ? -total : total};
}

}  // namespace

std::string format(engine::Clock::TimePoint instant, minutes offset) {
    // The offset goes in before the day is split off: 23:30 UTC at 60 minutes ahead is 00:30 on
    // the next date. Both floors round towards the past, before 1970 too, so the time of day is
    // never negative.
    const auto wall = floor<Ticks>(instant.time_since_epoch()) + offset;
    const sys_days day = floor<days>(sys_time<Ticks>(wall));
    const year_month_day date{day};
    const hh_mm_ss<Ticks> time{wall - day.time_since_epoch()};
    const long long fraction = time.subseconds().count();
    const int offsetMinutes = static_cast<int>(offset.count());
    // The sign is printed apart, so -330 becomes "-05:30".
    const int absOffset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), fraction, offsetMinutes < 0 ? '-' : '+',
                  absOffset / 60, absOffset % 60);
    return text;
}

std::string formatLocal(engine::Clock::TimePoint instant) {
    const std::time_t seconds = system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Odd seconds of an offset are dropped from wall time and printed offset alike, so the text
    // still names the same instant.
    return format(instant, duration_cast<minutes>(std::chrono::seconds{local.tm_gmtoff}));
}

std::optional<engine::Clock::TimePoint> parse(std::string_view text) {
    // Must come first: the checks below index the text directly, up to its last character.
    if (text.size() != kZonedLength && text.size() != kUtcLength) return std::nullopt;
    if (!separatorsAt(text)) return std::nullopt;
    const auto y = digitsAt(text, 0, 4);
    const auto mo = digitsAt(text, 5, 2);
    const auto d = digitsAt(text, 8, 2);
    const auto h = digitsAt(text, 11, 2);
    const auto mi = digitsAt(text, 14, 2);
    const auto s = digitsAt(text, 17, 2);
    const auto fraction = digitsAt(text, 20, 7);
    const auto offset = offsetOf(text);
    if (!y || !mo || !d || !h || !mi || !s || !fraction || !offset) return std::nullopt;
    if (*y < kFirstYear || *y > kLastYear || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)},
                              day{static_cast<unsigned>(*d)}};
    // Turns down month 0 or 30 February, which pass the digit checks.
    if (!date.ok()) return std::nullopt;
    const auto wall = sys_days{date}.time_since_epoch() + hours{*h} + minutes{*mi} + seconds{*s} +
                      Ticks{*fraction};
    // 10:00 at "+01:00" becomes 09:00 UTC.
    return engine::Clock::TimePoint{duration_cast<system_clock::duration>(wall - *offset)};
}

}  // namespace game::roundTripTime
