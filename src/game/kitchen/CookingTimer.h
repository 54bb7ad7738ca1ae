#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/meta/InteriorUpgradeDB.h"

namespace game {

class TappableItems;

// The round clock of anything that takes time to cook, on a child named "Clock" of what it
// times. It counts one cooking phase, then, by its option, a burn phase for cooked food, a
// new portion for its item station, or nothing more for a drink.
class CookingTimer : public engine::Component {
public:
    enum class FoodOption { CookedFood = 0, Drinks = 1, FoodWithChildren = 2, ShowAllChildren = 3 };

    static constexpr const char* kClockName = "Clock";
    // The two looks of FireBall: cooked and safe, then (past kWarnFrom of the burn phase)
    // about to burn, growing and beeping faster as the burn nears.
    static constexpr const char* kReadyLook = "Ready";
    static constexpr const char* kWarningLook = "Warning";
    static constexpr float kWarnFrom = 0.5f;
    static constexpr const char* kWarningSound = "Sound/burn_warning";

    // The clock of `owner` (its child "Clock"), or nullptr.
    static CookingTimer* of(const engine::GameObject& owner);

    engine::Handle<engine::GameObject> _cookEffect;  // optional: flames under a pan
    bool isDone = false;                             // cooked: the burn phase runs
    float _timeCook = 0.0f;                          // seconds counted in the current phase
    float _timeNum = 10.0f;  // seconds of a phase; shortened once at the first start
    engine::Handle<engine::Image> imgClock;
    engine::Handle<engine::Image> imgClockEmpty;
    engine::Handle<engine::Image> imgClockFull;    // its fill is the progress
    engine::Handle<engine::Image> imgFood;         // the food this clock belongs to
    engine::Handle<engine::GameObject> imgBurned;  // optional: the scene shows the burnt look
    engine::Handle<engine::AudioSource> audio;
    std::string sound_done = "Sound/sound_done";
    std::string sound_cooking = "Sound/sound_cooking";
    bool isBurned = false;
    std::string imgToReplaceWhenCooked;                     // optional
    engine::Handle<engine::Image> foodToReplaceWhenCooked;  // optional
    engine::Handle<engine::GameObject> burnSmoke;           // made at run time
    bool fastCookEnabled = false;  // the fast-cook second was taken off this clock
    bool withCustomFadeEffect = false;
    std::string PanInitialImg;            // the pan idle or cooked
    std::string PanNewImg;                // the pan while cooking
    bool fasterTimingBeforeDone = false;  // cooks 5 times faster
    bool cookingSoundOnce = false;        // the cooking sound plays once, not on a loop
    bool hideCookEffect = true;
    engine::Handle<engine::GameObject> FireBall;  // made at run time
    FoodOption _foodOption = FoodOption::CookedFood;
    int TablesLvl = 0;
    InteriorUpgradeInfo tablesTimeInfo;

    // Back to the start of cooking; leaves the smoke, the sound and the clock's visibility.
    void ResetTimer();

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    enum class PictureSet { Cooking, Burn, FastCook };

    void showPictures(PictureSet set);
    void setFill(float amount);
    float effectsVolume() const;
    void playCookingSound();
    void playDoneSound();
    void restartCookEffect();
    void putOutCookEffect();
    // The pan shows `panSprite` and the food on it `foodAlpha` (the custom fade effect).
    void swapPan(const std::string& panSprite, float foodAlpha);
    bool swapsPan() const;
    // Sound and smoke follow the game state, also while the clock stands still.
    void followGameState();
    void advance(float deltaSeconds);
    void finishCooking();
    void burn();
    // The look of FireBall and the warning beeps at `progress` (0 to 1) of the burn phase.
    void warnOfBurning(float progress);
    void hideClock();
    bool parentCarriesDish() const;
    void showStationPortions(void (TappableItems::*show)());

    float fill_ = 0.0f;             // mirrors the fill of imgClockFull
    float nextWarningBeep_ = 0.0f;  // in _timeCook seconds of the burn phase
};

}  // namespace game
