#include "game/level/LoseLifeMessage.h"

#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/level/LevelStart.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/PopupPresenter.h"

namespace game {

void LoseLifeMessage::goToMap() {
    GlobalFunctions::playButtonClick(world());
    // A missing map is named by the loader; the level stays as it was.
    if (!openMap(world())) return;
    if (RestaurantManager* level = RestaurantManager::instance.get()) level->spendLife();
    world().time().setTimeScale(1.0f);
    if (AdsManager* ads = AdsManager::instance.get()) ads->showInterstitial();
}

void LoseLifeMessage::closePopup() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

}  // namespace game
