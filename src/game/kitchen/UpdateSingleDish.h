#pragma once

#include "engine/core/Component.h"

namespace game {

// On a plate that always shows one fixed dish (a drink cup, a cookie stand): each time the
// plate is shown it is put on the stage named after its foodID.
class UpdateSingleDish : public engine::Component {
protected:
    void onEnable() override;
};

}  // namespace game
