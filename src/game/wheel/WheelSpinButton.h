#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

class spinner;

// The wheel's spin button: today's free spin, or a spin for a rewarded sponsor card watched
// to the end. Its caption says which, each time the button comes back.
class WheelSpinButton : public engine::Component {
public:
    static constexpr const char* kFreeCaption = "Free spin";
    static constexpr const char* kVideoCaption = "Watch to spin";
    static constexpr const char* kNoVideoCaption = "No video yet";

    engine::Handle<spinner> wheel;
    engine::Handle<engine::Label> caption;

    void press();

protected:
    void onEnable() override;
};

}  // namespace game
