#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace game {

// The patience bar of an order bubble: it empties in `_TimeWait` seconds of unpaused play and
// remembers whether it fell below a half or a quarter since it was last full (the tip and the
// customer's mood read those).
class CountTimeOrder : public engine::Component {
public:
    static constexpr engine::Color kCalm = engine::Color::hex(0x6BD66B);
    static constexpr engine::Color kImpatient = engine::Color::hex(0xF0A24E);
    static constexpr engine::Color kFuming = engine::Color::hex(0xE5533D);

    float _TimeWait = 1.0f;   // seconds to empty
    bool ResetTime = false;   // refill request
    float _fillmount = 1.0f;  // share of the bar that empties in _TimeWait
    float imageFillAmount = 1.0f;
    engine::Handle<engine::Image> img;
    bool state50 = false;
    bool state25 = false;

    float fill() const;

protected:
    void onEnable() override;
    void update() override;

private:
    void setFill(float amount);

    float fill_ = 1.0f;  // kept when the bar has no image
};

}  // namespace game
