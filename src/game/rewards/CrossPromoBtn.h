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

    static constexpr const char* kButton = "MoreGames";
    static constexpr const char* kPopup = "CrossPromotion";

    engine::Handle<engine::GameObject> CrossPopupToShow;  // carries platform::CrossPromotion
    void showPopup();

    // The button's object and its popup (hidden) under `canvas`; the popup shows the game's
    // own cards and closes with its button.
    static CrossPromoBtn& build(engine::GameObject& canvas);

protected:
    void start() override;
};

}  // namespace game
