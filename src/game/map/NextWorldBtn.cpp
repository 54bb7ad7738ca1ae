#include "game/map/NextWorldBtn.h"

#include "engine/core/World.h"
#include "game/core/SceneNames.h"
#include "game/progress/GlobalFunctions.h"

namespace game {

void NextWorldBtn::NextWorldClick() {
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    // After the last level of the last restaurant this is where the cross-promotion popup
    // shows, through the component on CrossPromoBtn; that comes with the promotions, and
    // until then every signpost opens the next-world popup.
    GlobalFunctions::openPopup(w, names::nextWorldPopup);
}

}  // namespace game
