#pragma once

#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// A countdown ring: a radial bar that drains as `health` falls towards 0 out of `Divident`,
// and the seconds left of a countdown of `minsDefine`:`secsDefine` on the world's clock.
// `health` loses 1 in each frame in which the seconds part of the time gone has grown, so it
// drains through the first minute only. When the countdown is over `image` shows.
class CircleHealth : public engine::Component {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    engine::Handle<engine::Image> bar;
    float health = 0.0f;
    float Divident = 1.0f;
    TimePoint currentDate;
    TimePoint NowDate;  // when the countdown began
    engine::Handle<engine::Label> Mins;
    engine::Handle<engine::Label> Secs;
    int mins = 0;
    int secs = 0;
    int minsDefine = 0;
    int secsDefine = 0;
    int changeinseconds = 0;
    engine::Handle<engine::GameObject> image;

    void timeGet();
    void healthChange(float healthValue);

protected:
    void start() override;
    void update() override;
};

}  // namespace game
