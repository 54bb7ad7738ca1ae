#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

// The extra-time offer of a level about to be lost, shown once per level.
class CustomerBuyTime : public engine::Component {
public:
    engine::Handle<engine::Label> Goal;  // coins against the goal in reach
    engine::Handle<engine::GameObject> LevelTypeContainer;

    // "120/150": the level's coins and the next star's threshold.
    void showGoalText();
    // The decline button: the offer is used up and the level check now loses the level.
    void LoseAndHide();

protected:
    void start() override;
};

}  // namespace game
