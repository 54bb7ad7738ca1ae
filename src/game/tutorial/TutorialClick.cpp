/*
 * Moves the tutorial on in response to a click, or after a delay when AutoHide is set.
 * ShowHideTutorial settles the step number and the stored auto-hide mark, then checks whether the
 * game is ready; processTutorial shows or hides the step through the TutorialController. The mark
 * lives in the preferences, so one click can tell a later one to hide instead of show.
 */
#include "game/tutorial/TutorialClick.h"

#include "engine/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/customers/PlayerController.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/TappableItems.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {

constexpr const char* kAutoHide = "ShowHideTutorial";

}  // namespace

// An object with no timer counts as not cooking, and so does one with TappableItems, whatever its
// timer says.
bool stillCooking(const engine::GameObject& object) {
    if (object.getComponent<TappableItems>()) return false;  // its clock times a batch
    const CookingTimer* timer = CookingTimer::of(object);    // cooked items and drinks only
    return timer && !timer->isDone;
}

void TutorialClick::start() {
    if (AutoHide) invoke(kAutoHide, kAutoHideSeconds, [this] { ShowHideTutorial(); });
    currentSceneName = world().scenes().activeSceneName();
}

void TutorialClick::ShowHideTutorial() {
    TutorialController* controller = TutorialController::instance.get();
    // Must come first, as the mark checks below compare against this number. At step 4 it becomes
    // 5.
    if (nextTutorialStepOnClick && controller) showTutorialNumber = controller->CurrentStep + 1;
    engine::PreferenceStore* store = world().preferences();
    // A mark equal to this click's number turns the click into a hide. It is deleted at once so
    // that it works a single time.
    if (store && store->hasKey(keys::autoHideAfterNextStep) &&
        store->getInt(keys::autoHideAfterNextStep) == showTutorialNumber) {
        hideTutorial = true;
        store->deleteKey(keys::autoHideAfterNextStep);
        store->save();
    }
    if (AutoHideAfterNextStep && store) {
        // A click for step 6 stores 7, so the click for step 7 will hide. Both blocks use the same
        // key, so writing before the check above would overwrite the mark being looked for.
        store->setInt(keys::autoHideAfterNextStep, showTutorialNumber + 1);
        store->save();
    }
    if (!controller || !controller->isTutorial) return;
    // Map and interior tutorials skip the customer and cooking checks.
    if (controller->MapTutorial || controller->InteriorTutorial) {
        processTutorial();
        return;
    }
    const RestaurantManager* manager = RestaurantManager::instance.get();
    const bool customerReady = manager && manager->checkCustomerReadyForTutorial();
    // forceTutorialShow overrides a missing customer, but not the cooking check that follows.
    if (!customerReady && !controller->forceTutorialShow) return;
    if (stillCooking(gameObject())) return;
    processTutorial();
}

void TutorialClick::processTutorial() {
    // A double-tap step waits for its flag, which is then cleared so that the next run needs a new
    // double tap.
    if (DoubleTap && !DoubleTapActivated) return;
    DoubleTapActivated = false;
    TutorialController* controller = TutorialController::instance.get();
    if (!controller) return;
    // Written ahead of the hide branch, so a hiding click leaves its mark too.
    if (StartFromNextTutNumber) writeResumeMark();
    if (hideTutorial) {
        if (controller->MapTutorial) {
            controller->hideMapTutorial();
        } else if (controller->InteriorTutorial) {
            controller->hideInteriorTutorial();
        } else {
            controller->hideTutorial();
        }
        return;
    }
    controller->ActiveTutorial(showTutorialNumber, releaseNewCustomer && !carriesSmallOrder());
}

bool TutorialClick::carriesSmallOrder() const {
    // Only a customer has a small-order bubble.
    const auto* customer = gameObject().getComponent<PlayerController>();
    const engine::GameObject* bubble = customer ? customer->smallOrderBanner.get() : nullptr;
    return bubble && bubble->activeSelf();
}

void TutorialClick::writeResumeMark() {
    engine::PreferenceStore* store = world().preferences();
    if (!store) return;
    if (currentSceneName == names::interiorScene) {
        store->setInt(keys::interiorResumeMark(showTutorialNumber), 1);
    } else if (currentSceneName == names::mapScene) {
        store->setInt(keys::mapResumeMark(showTutorialNumber), 1);
    } else {
        // Level marks also carry restaurant and level, since step numbers alone would not tell
        // levels apart.
        store->setInt(keys::levelResumeMark(GameSetting::currentRestaurant,
                                            GameSetting::currentLevel, showTutorialNumber),
                      1);
    }
}

void TriggerClick::triggerTheClick() {
    engine::GameObject* object = target.get();
    if (!object) {
        engine::log().error("TriggerClick: " + engine::pathOf(gameObject()) + " has no target");
        return;
    }
    if (auto* button = engine::requireComponent<engine::Button>(*object)) {
        // Calls the button's handler directly with a default event, so no real pointer position is
        // behind it.
        button->onPointerClick(engine::PointerEvent{});
    }
}

}  // namespace game
