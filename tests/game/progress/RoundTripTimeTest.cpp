#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/progress/RoundTripTime.h"

namespace {

using namespace std::chrono;
namespace rt = game::roundTripTime;

// Saturday 9 March 2024, 10:00 UTC, and a moment with every fraction digit set.
const engine::Clock::TimePoint kMorning = sys_days{2024y / 3 / 9} + hours{10};
const engine::Clock::TimePoint kOddMoment =
    sys_days{1999y / 12 / 31} + hours{23} + minutes{59} + seconds{58} + nanoseconds{123456700};

TEST(RoundTripTime, WritesWallTimeWithSevenFractionDigitsAndTheOffset) {
    EXPECT_EQ(rt::format(kMorning, minutes{0}), "2024-03-09T10:00:00.0000000+00:00");
    EXPECT_EQ(rt::format(kMorning, minutes{5 * 60 + 30}), "2024-03-09T15:30:00.0000000+05:30");
    // West of Greenwich the wall date can be the day before.
    EXPECT_EQ(rt::format(kMorning, minutes{-11 * 60}), "2024-03-08T23:00:00.0000000-11:00");
    EXPECT_EQ(rt::format(kOddMoment, minutes{60}), "2000-01-01T00:59:58.1234567+01:00");
}

TEST(RoundTripTime, ReadsBackTheSameInstantAtAnyOffset) {
    for (const int offset : {-12 * 60, -90, 0, 60, 14 * 60}) {
        const std::string text = rt::format(kOddMoment, minutes{offset});
        EXPECT_EQ(rt::parse(text), kOddMoment) << text;
    }
    EXPECT_EQ(rt::parse(rt::formatLocal(kMorning)), kMorning);
    EXPECT_EQ(rt::parse("2024-03-09T10:00:00.0000000Z"), kMorning);
}

TEST(RoundTripTime, RefusesEveryOtherText) {
    for (const char* text : {
             "", "yesterday",
             "638455584000000000",                  // a tick count, the other moment format
             "2024-03-09T10:00:00+00:00",           // no fraction
             "2024-03-09 10:00:00.0000000+00:00",   // no T
             "2024-03-09T10:00:00.000000+00:00",    // six fraction digits
             "2024-02-30T10:00:00.0000000+00:00",   // no such day
             "2024-13-09T10:00:00.0000000+00:00",   // no such month
             "2024-03-09T24:00:00.0000000+00:00",   // no such hour
             "2024-03-09T10:60:00.0000000+00:00",   // no such minute
             "2024-03-09T10:00:00.0000000+15:00",   // beyond any zone
             "2024-03-09T10:00:00.0000000+01:60",   //
             "2024-03-09T10:00:00.0000000 00:00",   // no sign
             "2024-03-09T10:00:00.00000-0+00:00",   // a sign inside the fraction
             "0001-01-01T00:00:00.0000000+00:00",   // beyond what the clock holds
             "9999-12-31T23:59:59.9999999+00:00",   //
             "2024-03-09T10:00:00.0000000+00:00x",  // trailing text
         }) {
        EXPECT_FALSE(rt::parse(text)) << '"' << text << '"';
    }
}

}  // namespace
