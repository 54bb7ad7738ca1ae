#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The cross-promotion button: its popup may open by itself from the button's sixth start on,
// three times in ten, until the player has pressed the button.
class CrossPromoBtn : public engine::Component {
public:
    static constexpr int kFirstStartShown = 6;
    static constexpr double kChance = 0.3;

    engine::Handle<engine::GameObject> CrossPopupToShow;  // carries platform::CrossPromotion
    void showPopup();

protected:
    void start() override;
};

}  // namespace game
