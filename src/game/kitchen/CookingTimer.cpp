/*
 * Runs the clock on a piece of food through two phases of equal length, first cooking and then
 * burning. Each update passes the game state on to sound and smoke and, during play, advances
 * _timeCook; when it reaches _timeNum, isDone decides whether finishCooking or burn follows.
 * finishCooking sets the counter back to zero, so the same fields serve both phases. The clock is
 * a child of the food it times, and several outcomes end by hiding it. ResetTimer returns it to
 * the start of cooking.
 */
#include "game/kitchen/CookingTimer.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/ChefErrand.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/TappableItems.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {

using State = GameSetting::GameState;

constexpr const char* kSmokeTemplate = "Game/burnSmoke";
constexpr const char* kFireBallTemplate = "Game/FireBall";
constexpr const char* kBurnSound = "Sound/meat_burn";
constexpr const char* kTablesItem = "Tables";
// While fasterTimingBeforeDone is set, 10 seconds of cooking pass in 2; burning keeps the normal
// rate.
constexpr float kFasterRate = 5.0f;
constexpr float kFastCookBonusSeconds = 1.0f;
// Levels of this goal type are lost as soon as one piece of food burns.
// The glow sits a little above the clock's centre, behind its face.
constexpr engine::Vec2 kFireBallOffset{0.0f, engine::space::pixels(40.0f)};
constexpr engine::Color kBurntTint = engine::Color::hex(0x1E1E1E);
// Food about to burn darkens towards this before it turns black.
constexpr engine::Color kScorchingTint = engine::Color::hex(0xB86A3C);
// The warning grows by this share and beeps from every kSlowBeep to every kFastBeep seconds.
constexpr float kWarningGrowth = 0.6f;
constexpr float kSlowBeep = 0.8f;
constexpr float kFastBeep = 0.15f;

// Replaces what `slot` refers to with a fresh copy of `templatePath` under `parent`: a copy
// left over from an earlier round would otherwise stay on screen with nothing to remove it.
engine::GameObject& respawn(engine::Handle<engine::GameObject>& slot, std::string_view templatePath,
                            engine::GameObject& parent, engine::Vec2 localPosition) {
    engine::World& world = parent.world();
    // The old copy is destroyed before the slot is overwritten, since the handle is what this code
    // uses to find it.
    if (engine::GameObject* leftover = slot.get()) world.destroy(*leftover);
    engine::GameObject& copy = world.instantiate(templatePath, &parent);
    copy.transform().setLocalPosition(localPosition);
    copy.transform().setLocalScale(1.0f);
    slot = copy.handle();
    return copy;
}

}  // namespace

CookingTimer* CookingTimer::of(const engine::GameObject& owner) {
    engine::GameObject* clock = owner.find(kClockName);  // plates and hands have none
    return clock ? engine::requireComponent<CookingTimer>(*clock) : nullptr;
}

// Starts a new round each time the clock is shown. It clears isDone but not isBurned, which stays
// set until ResetTimer.
void CookingTimer::onEnable() {
    isDone = false;
    _timeCook = 0.0f;
    setFill(0.0f);

    const engine::PreferenceStore* store = world().preferences();
    // Without a preference store the tables count as level 0, and without an upgrade database a
    // default InteriorUpgradeInfo is used.
    TablesLvl =
        store ? store->getInt(keys::interior(keys::tables, GameSetting::currentRestaurant)) : 0;
    const InteriorUpgradeDB* interior = InteriorUpgradeDB::instance();
    tablesTimeInfo =
        interior ? interior->getInteriorUpgrade(kTablesItem, TablesLvl) : InteriorUpgradeInfo{};

    playCookingSound();
    engine::GameObject* food = gameObject().parent();
    // Smoke is made just for cooked food that has no cooking effect of its own.
    if (_foodOption == FoodOption::CookedFood && !_cookEffect && food) {
        // Just under the clock, so the puffs never cloud its dial.
        respawn(burnSmoke, kSmokeTemplate, *food, {0.0f, 0.0f})
            .setSiblingIndex(gameObject().siblingIndex());
    }
    if (engine::GameObject* effect = _cookEffect.get()) {
        if (!hideCookEffect) restartCookEffect();
        effect->setActive(true);
    }
    // During cooking the pan's picture shows the food, so the food image itself is made
    // transparent; finishCooking reverses both.
    if (swapsPan()) swapPan(PanNewImg, 0.0f);
}

// Shortens _timeNum, which both phases use, so burning comes sooner too. It relies on onEnable
// having filled tablesTimeInfo. With 10 seconds, an extratime of 2 and the boost, 7 remain.
void CookingTimer::start() {
    _timeNum -= tablesTimeInfo.extratime;
    if (!GameSetting::fastCookBoostActive) return;
    showPictures(PictureSet::FastCook);
    // The flag lets the bonus second be taken off once, however often this runs.
    if (!fastCookEnabled) {
        fastCookEnabled = true;
        _timeNum -= kFastCookBonusSeconds;
    }
}

void CookingTimer::update() {
    // Must come before the return below, or the cooking sound would play on while the game is
    // paused.
    followGameState();
    if (GameSetting::_gameState != State::isPlaying) return;
    advance(world().time().deltaTime());
}

// Undoes what cooking and burning changed: progress, flags, tint, pictures and the glow. The
// length in _timeNum keeps its reductions.
void CookingTimer::ResetTimer() {
    isDone = false;
    isBurned = false;
    _timeCook = 0.0f;
    setFill(0.0f);
    if (engine::Image* food = imgFood.get()) food->setColor(engine::Color::white());
    showPictures(PictureSet::Cooking);
    if (engine::GameObject* fireBall = FireBall.get()) world().destroy(*fireBall);
    FireBall.reset();
}

// The sound stops in any state other than play, while the smoke disappears just for a pause or a
// lost game.
void CookingTimer::followGameState() {
    const State state = GameSetting::_gameState;
    if (engine::AudioSource* source = audio.get()) {
        if (state != State::isPlaying) {
            if (!source->isPaused()) source->pause();
        } else if (source->isPaused()) {
            source->unPause();
        }
    }
    if (_foodOption != FoodOption::CookedFood) return;
    if (engine::GameObject* smoke = burnSmoke.get()) {
        smoke->setActive(state != State::isPause && state != State::isGameover);
    }
}

// Moves the phase on by one frame. With _timeNum at 10 and _timeCook at 4 the dial is 0.4 full.
// Time beyond the end of cooking is dropped, not carried into the burning phase.
void CookingTimer::advance(float deltaSeconds) {
    const float rate = !isDone && fasterTimingBeforeDone ? kFasterRate : 1.0f;
    _timeCook += deltaSeconds * rate;
    const bool phaseOver = _timeCook >= _timeNum;
    // Read before setFill changes it, so the frame in which the dial becomes full can be told from
    // later ones.
    const bool wasFull = fill_ >= 1.0f;
    // A _timeNum of zero makes the phase over at once, so the division is not reached.
    setFill(phaseOver ? 1.0f : _timeCook / _timeNum);
    // Once per phase: a phase that cannot end (a plate's clock never burns) rings only once.
    if (phaseOver && !wasFull) playDoneSound();
    // Food on a plate never burns: it stays shown as ready.
    if (isDone && !phaseOver && !parentCarriesDish()) warnOfBurning(fill_);
    if (!phaseOver) return;
    if (isDone) {
        burn();
    } else {
        finishCooking();
    }
}

void CookingTimer::finishCooking() {
    _timeCook = 0.0f;
    nextWarningBeep_ = 0.0f;
    showPictures(PictureSet::Burn);
    setFill(0.0f);
    // Set before the switch, because the two portion cases call ResetTimer, which clears it again
    // so that the station's next round starts with cooking.
    isDone = true;
    switch (_foodOption) {
        case FoodOption::CookedFood:
            // The glow is a child of the clock and goes first among its siblings, so the clock's
            // pictures are drawn over it.
            respawn(FireBall, kFireBallTemplate, gameObject(), kFireBallOffset).setAsFirstSibling();
            break;
        case FoodOption::Drinks:
            showPictures(PictureSet::Cooking);
            hideClock();
            break;
        case FoodOption::FoodWithChildren:
            showStationPortions(&TappableItems::showSingleItems);
            break;
        case FoodOption::ShowAllChildren:
            showStationPortions(&TappableItems::showAllItems);
            break;
    }
    engine::Image* replaced = foodToReplaceWhenCooked.get();
    if (replaced && !imgToReplaceWhenCooked.empty()) replaced->setSprite(imgToReplaceWhenCooked);
    if (hideCookEffect) putOutCookEffect();
    if (swapsPan()) swapPan(PanInitialImg, 1.0f);
    // The no-burn booster: the food stays cooked for good. Plates keep their clocks.
    if (GameSetting::burnBoostActive && !parentCarriesDish()) {
        // No burning phase will follow, so the smoke goes now and the clock is hidden before it
        // can count towards burn.
        if (engine::GameObject* smoke = burnSmoke.get()) {
            smoke->setActive(false);
            world().destroy(*smoke);
        }
        burnSmoke.reset();
        hideClock();
    }
}

void CookingTimer::warnOfBurning(float progress) {
    engine::GameObject* fire = FireBall.get();  // cooked food only, and not under the booster
    if (!fire) return;
    const bool warning = progress >= kWarnFrom;
    // Urgency runs from 0 at kWarnFrom to 1 at a full dial. If kWarnFrom were 0.6, a fill of 0.8
    // would give 0.5: the alarm at scale 1.3 and 0.475 seconds between beeps.
    const float urgency = std::clamp((progress - kWarnFrom) / (1.0f - kWarnFrom), 0.0f, 1.0f);
    if (engine::GameObject* ready = engine::require(*fire, kReadyLook)) ready->setActive(!warning);
    if (engine::GameObject* alarm = engine::require(*fire, kWarningLook)) {
        alarm->setActive(warning);
        alarm->transform().setLocalScale(1.0f + kWarningGrowth * urgency);
    }
    if (!warning) return;
    if (engine::Image* food = imgFood.get(); food && !imgBurned) {
        food->setColor(
            engine::Color::lerpUnclamped(engine::Color::white(), kScorchingTint, urgency));
    }
    // Beeps are timed on _timeCook, so they halt with the clock. finishCooking sets the next beep
    // to 0, which makes the first one sound as soon as the warning starts.
    if (_timeCook < nextWarningBeep_) return;
    GlobalFunctions::playEffect(world(), kWarningSound);
    nextWarningBeep_ = _timeCook + kSlowBeep + (kFastBeep - kSlowBeep) * urgency;
}

// Hands the finished food over to the station that owns the clock, as portions. The clock is reset
// first and hidden last, so it is ready for the next round even when no station is found.
void CookingTimer::showStationPortions(void (TappableItems::*show)()) {
    ResetTimer();
    engine::GameObject* owner = gameObject().parent();
    if (TappableItems* station =
            owner ? engine::requireComponent<TappableItems>(*owner) : nullptr) {
        (station->*show)();
    }
    hideClock();
}

void CookingTimer::burn() {
    // The isBurned check keeps one piece of food from being counted twice.
    if (isBurned || parentCarriesDish()) return;
    if (TutorialController::running()) {
        hideClock();  // nothing burns while a tutorial teaches
        return;
    }
    GlobalFunctions::playEffect(world(), kBurnSound);
    engine::Image* food = imgFood.get();
    if (food && !imgBurned) food->setColor(kBurntTint);
    isBurned = true;
    if (auto* item =
            food ? engine::requireComponent<TappableCookedItem>(food->gameObject()) : nullptr) {
        item->isBurned = true;
    }
    // The count rises before the level checks its result, so that check can already see this
    // piece.
    GameSetting::foodBurned += 1;
    if (GameSetting::levelType == GameSetting::LevelType::NoBurn) {
        if (RestaurantManager* level = RestaurantManager::instance.get()) {
            level->checkGameWinGameLose();
        }
    }
    hideClock();
    if (_foodOption == FoodOption::CookedFood && hideCookEffect) putOutCookEffect();
}

// Hiding deactivates the clock's whole object, including the glow under it.
void CookingTimer::hideClock() {
    gameObject().setActive(false);
}

bool CookingTimer::parentCarriesDish() const {
    const engine::GameObject* owner = gameObject().parent();
    return owner && owner->getComponent<TappableDish>();  // else food on a pan or a station
}

void CookingTimer::showPictures(PictureSet set) {
    const char* frame = "Graphics/INGAME Top GUI/clock1";
    const char* empty = "Graphics/INGAME Top GUI/clock1_empty";
    const char* full = "Graphics/INGAME Top GUI/clock1_full";
    if (set == PictureSet::Burn) {
        frame = "Graphics/INGAME Top GUI/clock2";
        empty = "Graphics/INGAME Top GUI/clock2_empty";
        full = "Graphics/INGAME Top GUI/clock2_full";
    } else if (set == PictureSet::FastCook) {
        frame = "Graphics/INGAME Top GUI/clock3";
        // The empty and full pictures of this set have a hyphen in their names where the other two
        // sets have an underscore.
        empty = "Graphics/INGAME Top GUI/clock3-empty";
        full = "Graphics/INGAME Top GUI/clock3-full";
    }
    if (engine::Image* image = imgClock.get()) image->setSprite(frame);
    if (engine::Image* image = imgClockEmpty.get()) image->setSprite(empty);
    if (engine::Image* image = imgClockFull.get()) image->setSprite(full);
}

// fill_ is kept apart from the image because advance needs it even when no picture is attached.
void CookingTimer::setFill(float amount) {
    fill_ = std::clamp(amount, 0.0f, 1.0f);
    if (engine::Image* image = imgClockFull.get()) image->setFillAmount(fill_);
}

// Read from the store before each sound, so a changed setting applies from the next one; without a
// store the volume is full.
float CookingTimer::effectsVolume() const {
    const engine::PreferenceStore* store = world().preferences();
    return store ? store->getFloat(keys::volumeSound) : 1.0f;
}

void CookingTimer::playCookingSound() {
    engine::AudioSource* source = audio.get();
    if (!source) return;
    source->setClip(sound_cooking);
    source->loop = !cookingSoundOnce;
    source->setVolume(effectsVolume());
    source->play();
}

void CookingTimer::playDoneSound() {
    engine::AudioSource* source = audio.get();
    if (!source) return;
    // The cooking sound ends with the phase; the signal is a one-shot, so it rings out even
    // when the clock hides in the same frame.
    source->stop();
    source->setVolume(effectsVolume());
    source->playOneShot(world().resources().clips().get(sound_done));
}

void CookingTimer::restartCookEffect() {
    if (engine::GameObject* effect = _cookEffect.get()) restartAnimation(*effect);
}

void CookingTimer::putOutCookEffect() {
    if (engine::GameObject* effect = _cookEffect.get()) effect->setActive(false);
}

// Both pictures are required, since a swap at the start of cooking has to be reversed at its end.
bool CookingTimer::swapsPan() const {
    return withCustomFadeEffect && !PanInitialImg.empty() && !PanNewImg.empty();
}

// The pan is found as the parent of the food image, so without that image nothing is swapped.
// Setting white with an alpha also removes an earlier tint.
void CookingTimer::swapPan(const std::string& panSprite, float foodAlpha) {
    engine::Image* food = imgFood.get();
    if (!food) return;
    food->setColor(engine::Color::white().withAlpha(foodAlpha));
    engine::GameObject* pan = food->gameObject().parent();
    if (auto* panImage = pan ? engine::requireComponent<engine::Image>(*pan) : nullptr) {
        panImage->setSprite(panSprite);
    }
}

}  // namespace game
