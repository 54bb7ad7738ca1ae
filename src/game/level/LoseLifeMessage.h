#pragma once

#include "engine/core/Component.h"

namespace game {

// The notice before leaving a level for the map: the level given up costs a life.
class LoseLifeMessage : public engine::Component {
public:
    static constexpr const char* kTemplate = "Game/LoseLifeMessage";

    // The confirm button.
    void goToMap();
    // The stay button: back to the pause popup.
    void closePopup();
};

}  // namespace game
