#pragma once

#include "engine/core/Component.h"

namespace game {

// The pause popup: it pops up on real time (the level's time is stopped) and its continue
// button gives the level back.
class PauseGame : public engine::Component {
public:
    static constexpr float kOpenSeconds = 0.2f;

    void ContinueGame();

protected:
    void onEnable() override;
};

}  // namespace game
