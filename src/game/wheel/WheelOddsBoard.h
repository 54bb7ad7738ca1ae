#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/wheel/WheelLayout.h"

namespace game {

class spinner;

// The wheel popup's table of chances: for each prize, the share of the spins started from
// where the wheel is now that stop on it, worked out again whenever the wheel has moved.
class WheelOddsBoard : public engine::Component {
public:
    engine::Handle<spinner> wheel;
    std::array<engine::Handle<engine::Label>, wheelLayout::kSegments> chances;

protected:
    void update() override;

private:
    std::optional<float> shownFor_;  // the rotation the figures are for
};

}  // namespace game
