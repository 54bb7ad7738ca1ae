#include "game/rewards/CrossPromoBtn.h"

#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/progress/StoreKeys.h"
#include "platform/CrossPromotion.h"

namespace game {

void CrossPromoBtn::start() {
    engine::PreferenceStore& prefs = *world().preferences();
    const int starts = prefs.getInt(keys::showMoreGames) + 1;
    prefs.setInt(keys::showMoreGames, starts);
    prefs.save();
    if (starts < kFirstStartShown || prefs.getInt(keys::showMoreGamesBtnClicked) > 0) return;
    if (static_cast<double>(world().random().value()) < kChance) showPopup();
}

void CrossPromoBtn::showPopup() {
    engine::GameObject* popup = CrossPopupToShow.get();
    if (!popup) return;
    popup->setActive(true);
    if (auto* promotion = engine::requireComponent<platform::CrossPromotion>(*popup)) {
        promotion->showNext();
    }
}

}  // namespace game
