#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

namespace game {

// The round-trip date-time text "2024-03-09T10:00:00.0000000+01:00": local wall time with
// seven fraction digits and the offset from UTC it was taken at, so it reads back to the
// same instant wherever it is read. The daily calendar keeps its last claim in it.
namespace roundTripTime {

// `instant` as wall time `offset` ahead of UTC.
std::string format(engine::Clock::TimePoint instant, std::chrono::minutes offset);
// The same at the local zone's offset of that instant.
std::string formatLocal(engine::Clock::TimePoint instant);
// The instant a text names: exactly the layout above, or with "Z" for the offset. Nothing
// for any other text, an impossible date, a year outside 1900-2200 (beyond what the clock
// holds) or an offset beyond 14 hours.
std::optional<engine::Clock::TimePoint> parse(std::string_view text);

}  // namespace roundTripTime
}  // namespace game
