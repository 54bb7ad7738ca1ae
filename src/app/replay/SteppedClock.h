#pragma once

#include <chrono>
#include <cstdint>

#include "engine/time/Clock.h"

namespace app::replay {

// The world's wall clock where a replay can give the same readings: it moves only when told,
// by each frame's recorded time step while a level is recorded or played back.
class SteppedClock final : public engine::Clock {
public:
    TimePoint now() const override { return now_; }
    void set(TimePoint at) { now_ = at; }
    void advance(std::int64_t micros) { now_ += std::chrono::microseconds(micros); }

    static std::int64_t microsSinceEpoch(TimePoint at) {
        return std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count();
    }
    static TimePoint atMicros(std::int64_t micros) {
        return TimePoint(
            std::chrono::duration_cast<TimePoint::duration>(std::chrono::microseconds(micros)));
    }

private:
    TimePoint now_;
};

}  // namespace app::replay
