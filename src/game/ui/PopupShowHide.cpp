/*
 * Button handlers that work either on a template, opened as a new copy by its path, or on a popup
 * already in the scene, reached through a handle. The scene operations share one lookup that logs
 * an empty handle, after which they do nothing.
 */
#include "game/ui/PopupShowHide.h"

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/PopupPresenter.h"

namespace game {

void PopupShowHide::showPopup() {
    GlobalFunctions::playButtonClick(world());
    GlobalFunctions::openPopup(world(), PopupToShow);
}

void PopupShowHide::showRandomPopup() {
    if (PopupsToShow.empty()) {
        engine::log().error("PopupShowHide: no popups to draw from on " +
                            engine::pathOf(gameObject()));
        return;
    }
    const int count = static_cast<int>(PopupsToShow.size());
    // The upper bound has to be exclusive: with 3 templates the call is range(0, 3) and the index
    // must stay within 0 to 2.
    RandomPopupToShow = PopupsToShow[static_cast<std::size_t>(world().random().range(0, count))];
    GlobalFunctions::openPopup(world(), RandomPopupToShow);
}

engine::GameObject* PopupShowHide::popupInScene(const char* operation) {
    engine::GameObject* popup = PopupInScene.get();
    if (!popup) {
        engine::log().error(std::string("PopupShowHide: nothing to ") + operation + " on " +
                            engine::pathOf(gameObject()));
    }
    return popup;
}

void PopupShowHide::showWithoutInstance() {
    GlobalFunctions::playButtonClick(world());
    if (engine::GameObject* popup = popupInScene("show")) popup->setActive(true);
}

void PopupShowHide::hidePopup() {
    // Goes through the presenter, so an active popup that has one shrinks away before it is
    // destroyed.
    if (engine::GameObject* popup = popupInScene("hide")) PopupPresenter::close(*popup);
}

void PopupShowHide::hideWithoutDestroy() {
    // Skips the closing animation; the object survives, so the handle stays usable for
    // showWithoutInstance.
    if (engine::GameObject* popup = popupInScene("hide")) popup->setActive(false);
}

}  // namespace game
