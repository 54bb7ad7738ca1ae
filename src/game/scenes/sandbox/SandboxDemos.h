#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game::sandbox {

// Runs a cooking clock: the dial fills over `cookSeconds`, then starts again.
class FillClock : public engine::Component {
public:
    float cookSeconds = 6.0f;
    float phase = 0.0f;  // head start, in seconds
    engine::Handle<engine::Image> fill;
    engine::Handle<engine::Image> bar;  // an optional progress bar that follows the dial

protected:
    void update() override;

private:
    float elapsed_ = 0.0f;
};

// Counts taps on the demo buttons and shows the total.
class TapCounter : public engine::Component {
public:
    engine::Handle<engine::Label> label;
    void count(const std::string& what);
    int taps() const { return taps_; }

private:
    int taps_ = 0;
};

}  // namespace game::sandbox
