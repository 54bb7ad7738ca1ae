/*
 * Plays the click sound, then closes the component's own object, so the component must sit on the
 * popup itself.
 */
#include "game/map/LevelsController.h"

#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/PopupPresenter.h"

namespace game {

void LevelsController::closeLevelPopup() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

}  // namespace game
