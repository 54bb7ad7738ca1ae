/*
 * Checks how a moment, held as a tick count plus a local mark, turns into signed decimal text and
 * back. One table of known values is run in both directions, so writer and reader cannot drift
 * apart together. Further tests cover the conversion from a clock instant, the refused texts and
 * the hours between two moments.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "game/progress/TickMoment.h"

namespace {

using game::TickMoment;

struct KnownMoment {
    const char* name;
    TickMoment moment;
    const char* text;
};

void PrintTo(const KnownMoment& c, std::ostream* os) {
    *os << c.name;
}

class TickMomentText : public testing::TestWithParam<KnownMoment> {};

TEST_P(TickMomentText, WritesTheKnownTextAndReadsItBack) {
    const KnownMoment& c = GetParam();
    EXPECT_EQ(c.moment.toText(), c.text);
    EXPECT_EQ(TickMoment::fromText(c.text), c.moment);
}

INSTANTIATE_TEST_SUITE_P(
    KnownValues, TickMomentText,
    testing::Values(
        KnownMoment{"FirstDayUtc", {0, false}, "0"},
        KnownMoment{"FirstDayLocal", {0, true}, "-9223372036854775808"},
        KnownMoment{"UnixEpochUtc", {621355968000000000, false}, "621355968000000000"},
        // 2^63 taken off the same ticks.
        KnownMoment{"UnixEpochLocal", {621355968000000000, true}, "-8602016068854775808"},
        KnownMoment{"LastTickLocal", {TickMoment::kMaxTicks, true}, "-6067993060854775809"}),
    [](const testing::TestParamInfo<KnownMoment>& param) { return std::string(param.param.name); });

TEST(TickMoment, CountsTicksFromTheClocksInstant) {
    using namespace std::chrono;
    EXPECT_EQ(TickMoment::at(system_clock::time_point{}, false).utcTicks,
              TickMoment::kUnixEpochTicks);
    // 2024-03-09 10:00:00.1234567 UTC, the nanoseconds below a tick dropped.
    const system_clock::time_point instant =
        sys_days{year{2024} / 3 / 9} + hours{10} + nanoseconds{123'456'789};
    // A tick is 100 ns, so 123456789 ns become 1234567 ticks and the last 89 ns are lost.
    const TickMoment moment = TickMoment::at(instant, true);
    EXPECT_EQ(moment.utcTicks, 638455752001234567);
    EXPECT_TRUE(moment.local);
    EXPECT_EQ(TickMoment::fromText(moment.toText()), moment);
}

TEST(TickMoment, RefusesTextThatIsNoMoment) {
    // Among these, " 5" has a leading blank, 3155378976000000000 is one past kMaxTicks, and the
    // last is 2^63, one more than a signed 64-bit number holds.
    for (const char* text :
         {"", "abc", "12x", " 5", "3155378976000000000", "9223372036854775808"}) {
        EXPECT_EQ(TickMoment::fromText(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(TickMoment, MeasuresHoursBetweenMomentsWhateverTheirMarks) {
    const TickMoment ten{TickMoment::kUnixEpochTicks, true};
    // 90 * 60 seconds are 1.5 hours; the local marks differ and must not shift the result.
    const TickMoment later{ten.utcTicks + 90 * 60 * TickMoment::kTicksPerSecond, false};
    EXPECT_DOUBLE_EQ(later.hoursSince(ten), 1.5);
    EXPECT_DOUBLE_EQ(ten.hoursSince(later), -1.5);
}

}  // namespace
