#include "game/map/LevelsController.h"

#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"

namespace game {

void LevelsController::closeLevelPopup() {
    GlobalFunctions::playButtonClick(world());
    world().destroy(gameObject());
}

}  // namespace game
