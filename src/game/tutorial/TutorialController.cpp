/*
 * Decides whether a tutorial runs in the scene and at which step, then shows one overlay at a time
 * until a hide call records it as finished. Map and interior tutorials begin in start(), a level's
 * in update() once the game is no longer paused, and the three routes bring up their first step
 * through ActiveTutorial(). Progress is kept as marks in the preference store, so a later visit
 * can resume or skip. The controller publishes itself through the static instance, which running()
 * reads. A second component poses the chef for as long as the overlay it sits on is shown.
 */
#include "game/tutorial/TutorialController.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/characters/CharacterRig.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/customers/mainCharacter.h"
#include "game/level/RestaurantManager.h"
#include "game/meta/KitchenUpgrades.h"
#include "game/meta/PrePlayPopup.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"

namespace game {
namespace {

// The first step of each tutorial level, by restaurant; level n is entry n - 1.
const std::array<std::vector<int>, 4> kFirstSteps = {{
    {0, 7, 15, 16, 17, 18, 19, 20, 21, 22},
    {0, 6, 14, 15},
    {0, 6, 15, 19, 20},
    {0, 6, 12, 13, 14, 15},
}};

// The map's second tutorial, and where it picks up again once its resume point was passed.
constexpr int kMapSecondStart = 3;
// Follows map step 4, the one with resumeMark, so a player who got past it goes on here and not at
// 3.
constexpr int kMapResumeStep = 5;
constexpr int kMapPrePlayStep = 6;
// Interior step 1 carries resumeMark in the same way, which makes 2 the place to go on.
constexpr int kInteriorResumeStep = 2;

void setMark(engine::World& world, const std::string& key) {
    // Without a store the mark is dropped silently and hasMark() stays false, so the tutorial
    // shows again next time.
    if (engine::PreferenceStore* store = world.preferences()) store->setInt(key, 1);
}

bool hasMark(engine::World& world, const std::string& key) {
    const engine::PreferenceStore* store = world.preferences();
    // Presence counts, not the value: a stored 0 would pass as a mark too.
    return store && store->hasKey(key);
}

}  // namespace

int firstTutorialStep(int restaurant, int level) {
    // Both numbers count from 1. Restaurant 1, level 3 reads entry 2 of row 0 and gives 15;
    // restaurant 2, level 5 is past that row's four entries and gives -1.
    if (restaurant < 1 || restaurant > static_cast<int>(kFirstSteps.size()) || level < 1) return -1;
    const std::vector<int>& steps = kFirstSteps[static_cast<std::size_t>(restaurant - 1)];
    return level <= static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(level - 1)]
                                                   : -1;
}

bool TutorialController::running() {
    const TutorialController* controller = instance.get();
    return controller && controller->isTutorial;
}

void TutorialController::onEnable() {
    instance = handleAs<TutorialController>();
}

void TutorialController::start() {
    // The builder sets these flags after adding the component, so this relies on start() running
    // later than that. A level sets neither and waits for update().
    if (MapTutorial) initMapTutorial();
    if (InteriorTutorial) initInteriorTutorial();
}

void TutorialController::update() {
    if (!initTutComplete) {
        // A level holds back while the state is isPause; forceTutorialShow skips that wait.
        // initTutComplete makes this a one-time decision, even when the level turns out to have no
        // tutorial.
        const bool levelStarts = !MapTutorial && !InteriorTutorial &&
                                 GameSetting::_gameState != GameSetting::GameState::isPause;
        if (forceTutorialShow || levelStarts) {
            initGameTutorial();
            initTutComplete = true;
        }
    }
    keepOnTop();
}

void TutorialController::keepOnTop() {
    // Popups opened later go under the canvas too; the step overlays stay over them.
    engine::GameObject* canvas = world().findWithTag(names::canvas);
    if (!canvas) return;  // a scene without a canvas has nothing to cover
    engine::GameObject& self = gameObject();
    if (self.parent() != canvas) self.setParent(canvas, false);
    // The first launch's loading overlay stays over the steps: the scene is on its way out.
    const GlobalFunctions* global = GlobalFunctions::instance.get();
    const engine::GameObject* overlay = global ? global->loadingOverlay.get() : nullptr;
    if (overlay && overlay->parent() == canvas) {
        // Moves only when above the loading overlay: at index 6 with the overlay at 4, it takes 4.
        // A place already below is left alone.
        if (self.siblingIndex() > overlay->siblingIndex()) {
            self.setSiblingIndex(overlay->siblingIndex());
        }
        return;
    }
    // The controller is a child of the canvas by now, so there is a last child to compare with.
    // Comparing first avoids reordering on frames where nothing changed.
    if (&canvas->child(canvas->childCount() - 1) != &self) self.setAsLastSibling();
}

void TutorialController::initGameTutorial() {
    const int restaurant = GameSetting::currentRestaurant;
    const int level = GameSetting::currentLevel;
    if (hasMark(world(), keys::tutorialDone(restaurant, level))) return;
    const int step = firstTutorialStep(restaurant, level);
    if (step < 0) {
        stopHidden();
        return;
    }
    ActiveTutorial(step, false);
}

void TutorialController::initMapTutorial() {
    if (!hasMark(world(), keys::tutMap1)) {
        ActiveTutorial(0, false);
    } else if (!hasMark(world(), keys::tutMap2)) {
        // The first map tutorial is done and the second is not, so it starts at 5 with the resume
        // mark and at 3 without.
        const bool resumes = hasMark(world(), keys::mapResumeMark(kMapResumeStep));
        ActiveTutorial(resumes ? kMapResumeStep : kMapSecondStart, false);
    } else {
        stopHidden();
    }
}

void TutorialController::initInteriorTutorial() {
    if (hasMark(world(), keys::tutInteriorUpgrade)) {
        stopHidden();
        return;
    }
    const bool resumes = hasMark(world(), keys::interiorResumeMark(kInteriorResumeStep));
    ActiveTutorial(resumes ? kInteriorResumeStep : 0, false);
}

void TutorialController::stopHidden() {
    isTutorial = false;
    gameObject().setActive(false);
}

void TutorialController::ActiveTutorial(int numberTut, bool newCustomerRelease) {
    // Hides the wanted step as well, so a call for the step already shown enables it afresh and
    // TutorialStep takes a new customer count.
    for (const auto& overlay : Tutorial) {
        if (engine::GameObject* o = overlay.get()) o->setActive(false);
    }
    // The size check catches numbers past the script, the handle check the empty slots below a
    // level's first step.
    const bool known = numberTut >= 0 && numberTut < static_cast<int>(Tutorial.size()) &&
                       Tutorial[static_cast<std::size_t>(numberTut)];
    if (known) {
        Tutorial[static_cast<std::size_t>(numberTut)]->setActive(true);
    } else {
        engine::log().error("TutorialController: " + engine::pathOf(gameObject()) +
                            " has no step " + std::to_string(numberTut));
    }
    CurrentStep = numberTut;
    isTutorial = true;
    if (newCustomerRelease) RestaurantManager::firstCusHasMoved = false;
    if (MapTutorial) processMapActiveTutorial(CurrentStep);
}

// Opens the screen the step points into. Step 4 is not listed, since it follows 3 on the same
// screen; 5 is, because a resumed tutorial may begin there.
void TutorialController::processMapActiveTutorial(int CurrentStepNbr) {
    // One screen of each: the map may have opened it already.
    if (CurrentStepNbr == kMapSecondStart || CurrentStepNbr == kMapResumeStep) {
        if (!world().findObjectOfType<KitchenUpgrades>()) {
            GlobalFunctions::openPopup(world(), names::kitchenUpgradesPopup);
        }
    } else if (CurrentStepNbr == kMapPrePlayStep) {
        if (!world().findObjectOfType<PrePlayPopup>()) {
            GlobalFunctions::openPopup(world(), names::prePlayPopup);
        }
    }
}

engine::GameObject* TutorialController::currentOverlay() const {
    // CurrentStep can be out of range, because ActiveTutorial() stores an unknown number as well.
    if (!isTutorial || CurrentStep < 0 || CurrentStep >= static_cast<int>(Tutorial.size()))
        return nullptr;
    return Tutorial[static_cast<std::size_t>(CurrentStep)].get();
}

void TutorialController::hideTutorial() {
    isTutorial = false;
    RestaurantManager::firstCusHasMoved = false;
    // The key is built from the restaurant and level current at this moment, so the call has to
    // come before either changes.
    setMark(world(), keys::tutorialDone(GameSetting::currentRestaurant, GameSetting::currentLevel));
    gameObject().setActive(false);
}

void TutorialController::hideMapTutorial() {
    isTutorial = false;
    // One call sets one mark, the first that is missing: ending at step 2 sets tutMap1, and ending
    // the later run at step 6 sets tutMap2.
    if (!hasMark(world(), keys::tutMap1)) {
        setMark(world(), keys::tutMap1);
    } else if (!hasMark(world(), keys::tutMap2)) {
        setMark(world(), keys::tutMap2);
    }
    gameObject().setActive(false);
}

void TutorialController::hideInteriorTutorial() {
    isTutorial = false;
    setMark(world(), keys::tutInteriorUpgrade);
    gameObject().setActive(false);
}

void TutorialCharacterController::start() {
    showCharacterOneHanded();
}

void TutorialCharacterController::onDisable() {
    // The hand goes down with the step it was raised for, unless the chef already walks off
    // to do what the step asked. The chef may be gone first when the scene is torn down.
    const mainCharacter* chef = mainCharacter::instance.get();
    if (!chef || chef->isWalking()) return;
    if (engine::GameObject* shown = world().findWithTag(mainCharacter::kTag)) play(*shown, "Idle");
}

void TutorialCharacterController::showCharacterOneHanded() {
    play("OneHand");
}

void TutorialCharacterController::showCharacterIdle() {
    play("Idle");
}

void TutorialCharacterController::play(const char* animation) {
    if (engine::GameObject* chef = engine::requireWithTag(world(), mainCharacter::kTag)) {
        play(*chef, animation);
    }
}

// Takes the chef as an argument so that onDisable() can pass an object from its own, more lenient
// lookup.
void TutorialCharacterController::play(engine::GameObject& chef, const char* animation) {
    if (auto* skeleton = engine::require<engine::SkeletonAnimation>(chef, characters::kChefName)) {
        skeleton->setAnimation(0, animation, true);
    }
}

}  // namespace game
