/*
 * Handles the buttons of the rating popup. rateApp() and FakeReviewAndClose() both set the stored
 * rating flag and close the popup, one by way of the store link, the other by way of a thank-you
 * popup. closePopup() leaves the flag as it was.
 */
#include "game/rewards/RatingPopup.h"

#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/PopupPresenter.h"
#include "platform/LinkOpener.h"

namespace game {

void RatingPopup::rateApp() {
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    w.preferences()->setInt(keys::rating, 1);
    platform::openLink(GameConstant::text().RATING_LINK);
    PopupPresenter::close(gameObject());
}

void RatingPopup::hateApp() {
    GlobalFunctions::playButtonClick(world());
    // Not an answer yet: the flag stays untouched until FakeReviewAndClose().
    if (engine::GameObject* form = FakeReviewPopup.get()) form->setActive(true);
}

void RatingPopup::FakeReviewAndClose() {
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    w.preferences()->setInt(keys::rating, 1);
    GlobalFunctions::openPopup(w, kFeedbackThanks);
    PopupPresenter::close(gameObject());
}

void RatingPopup::closePopup() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

}  // namespace game
