#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// A button target that opens, shows, hides or takes away a popup: a copy of a template, or a
// popup already in the scene.
class PopupShowHide : public engine::Component {
public:
    // The template that showPopup copies ("Game/...").
    std::string PopupToShow;
    // The popup in the scene that the other operations show, hide or destroy.
    engine::Handle<engine::GameObject> PopupInScene;
    // The templates showRandomPopup draws from, and the one it drew last.
    std::vector<std::string> PopupsToShow;
    std::string RandomPopupToShow;

    // Clicks and opens a copy of PopupToShow under the canvas.
    void showPopup();
    // Opens a copy of one of PopupsToShow, drawn uniformly.
    void showRandomPopup();
    // Clicks and shows PopupInScene.
    void showWithoutInstance();
    // Closes PopupInScene for good.
    void hidePopup();
    // Closes PopupInScene, keeping it for showing again.
    void hideWithoutDestroy();

private:
    engine::GameObject* popupInScene(const char* operation);
};

}  // namespace game
