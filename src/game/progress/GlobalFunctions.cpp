/*
 * Keeps the player's lasting numbers, such as coins, gems, experience and the unlocked restaurant,
 * in the world's preference store, and offers helpers for popups, sounds and scene loading. Coin
 * and gem changes go through changeBalance, which stores the new value and then redraws the map's
 * top bar if there is one. Experience passes from AddGameXP to GetGameXpLvl, which raises the
 * level and leaves a flag in the store, and on to showLevelUp, which pays the reward and clears
 * the flag. One component instance is kept across scenes.
 */
#include "game/progress/GlobalFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/map/TopMenuMap.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PlayerStateSeeding.h"
#include "game/progress/StoreKeys.h"
#include "game/sound/SoundManager.h"
#include "game/templates/LoadingTemplates.h"
#include "game/ui/StarEffect.h"

namespace game {
namespace {

engine::PreferenceStore& prefs(engine::World& world) {
    return *world.preferences();
}

// Takes a product already computed in long long and limits it to the int range, since the store
// and the labels work with int.
int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// The bar belongs to the map, so elsewhere the handle is empty and nothing is redrawn.
void refreshTopBar() {
    if (TopMenuMap* bar = TopMenuMap::instance.get()) bar->updateCoinsGemsXp();
}

// The change is a long long so that a negated int always fits. The store is written first because
// the bar is redrawn from the stored values.
void changeBalance(engine::World& world, const char* key, long long delta) {
    LevelsSet::addToStoredInt(world, key, delta, 0);
    refreshTopBar();
}

// Only compares; nothing is subtracted here, so the caller still has to pay. Having exactly the
// price is enough. The answer can be heard or seen: a sound on success, the given shop on failure.
bool checkEnough(engine::World& world, int balance, int price, std::string_view shop) {
    if (balance >= price) {
        GlobalFunctions::playEffect(world, GlobalFunctions::kCollectGemSound);
        return true;
    }
    GlobalFunctions::openPopup(world, shop);
    return false;
}

// The number `name` in the popup's row `row`, showing `value`.
engine::Label* showNumber(engine::GameObject& popup, const char* row, const char* name, int value) {
    engine::GameObject* rowObject = engine::require(popup, row);
    engine::Label* label = rowObject ? engine::require<engine::Label>(*rowObject, name) : nullptr;
    if (label) label->text = std::to_string(value);
    return label;
}

// A reward flying from `from` (a popup label) to `to` (a top-bar icon).
void flyReward(engine::World& world, std::string_view effect, const engine::Label* from,
               engine::GameObject* to) {
    engine::GameObject* canvas = engine::requireWithTag(world, names::canvas);
    if (!from || !to || !canvas) return;  // the lookups said what is missing
    StarEffect::launch(*canvas, effect, from->gameObject().transform().position(), *to);
}

}  // namespace

// The first component to wake becomes the instance and survives scene changes. A later one,
// brought in by another scene, destroys its own object and leaves the instance untouched.
void GlobalFunctions::awake() {
    if (instance && !isTheInstance()) {
        world().destroy(gameObject());
        return;
    }
    instance = handleAs<GlobalFunctions>();
    world().dontDestroyOnLoad(gameObject());
}

void GlobalFunctions::onEnable() {
    if (isTheInstance()) PlayerStateSeeding::seedVolumes(world());
}

void GlobalFunctions::start() {
    // Repeats the check of awake, so that a duplicate already marked for destruction does not seed
    // the player's state a second time.
    if (gameObject().isDestroyed() || (instance && !isTheInstance())) return;
    instance = handleAs<GlobalFunctions>();
    PlayerStateSeeding::seedFirstRun(world(), notifications_);
}

int GlobalFunctions::GetCoins(engine::World& world) {
    return prefs(world).getInt(keys::globalCoins);
}

void GlobalFunctions::AddCoins(engine::World& world, int number) {
    changeBalance(world, keys::globalCoins, number);
}

void GlobalFunctions::SubtractCoins(engine::World& world, int number) {
    // Widened before the minus sign, because negating the smallest int would overflow.
    changeBalance(world, keys::globalCoins, -static_cast<long long>(number));
}

int GlobalFunctions::GetGems(engine::World& world) {
    return prefs(world).getInt(keys::globalGems);
}

void GlobalFunctions::AddGems(engine::World& world, int number) {
    changeBalance(world, keys::globalGems, number);
}

void GlobalFunctions::SubtractGems(engine::World& world, int number) {
    changeBalance(world, keys::globalGems, -static_cast<long long>(number));
}

bool GlobalFunctions::checkEnoughCoins(engine::World& world, int coinsValue) {
    return checkEnough(world, GetCoins(world), coinsValue, kCoinShop);
}

bool GlobalFunctions::checkEnoughGems(engine::World& world, int gemsValue) {
    return checkEnough(world, GetGems(world), gemsValue, kGemShop);
}

// Both balances are checked before either is touched, so a refused purchase costs nothing. Gems
// come first: a player short of both sees only the gem shop. The price may be 0 in one currency,
// which then leaves that balance as it is.
bool GlobalFunctions::payCoinsAndGems(engine::World& world, int coins, int gems) {
    const int gemBalance = GetGems(world);
    const int coinBalance = GetCoins(world);
    if (gemBalance < gems) {
        openPopup(world, kGemShop);
        return false;
    }
    if (coinBalance < coins) {
        openPopup(world, kCoinShop);
        return false;
    }
    SubtractCoins(world, coins);
    SubtractGems(world, gems);
    return true;
}

int GlobalFunctions::GetGameXP(engine::World& world) {
    return prefs(world).getInt(keys::playerXp);
}

// Stores the experience first, then calls GetGameXpLvl for its effect of raising the level, not
// for its result. Off the map it stops there, and the flag in the store keeps the announcement for
// later.
void GlobalFunctions::AddGameXP(engine::World& world, int number) {
    LevelsSet::addToStoredInt(world, keys::playerXp, number, 0);
    GetGameXpLvl(world);
    // Away from the map the announcement waits for the next experience earned there.
    if (!TopMenuMap::instance) return;
    showLevelUp(world);
    refreshTopBar();
}

// This is more than a read: it raises the level by one when the total is above the threshold, and
// sets the flag for showLevelUp. It climbs one level per call, so at level 1 with 300 points the
// first call gives 2 (300 > 65) and the next gives 3 (300 > 260).
int GlobalFunctions::GetGameXpLvl(engine::World& world) {
    const int total = GetGameXP(world);
    const int threshold = ComputeExperiencePoints(world);
    engine::PreferenceStore& store = prefs(world);
    // The total must exceed the threshold: at level 1, 65 points are not enough and 66 are.
    if (total > threshold) {
        LevelsSet::addToStoredInt(world, keys::playerXpLevel, 1);
        store.setInt(keys::showLevelUp, 1);
    }
    return store.getInt(keys::playerXpLevel);
}

int GlobalFunctions::ComputeExperiencePoints(engine::World& world) {
    engine::PreferenceStore& store = prefs(world);
    // A store without a level, or with one below 1, is set to level 1 here, since level 0 would
    // give a threshold of 0.
    if (store.getInt(keys::playerXpLevel) <= 0) store.setInt(keys::playerXpLevel, 1);
    const int level = store.getInt(keys::playerXpLevel);
    // (L x 1.3) x (L x 50) in double, the integer product first: 65 x L x L for every L.
    const double threshold =
        (level * GameConstant::XPGrowthModifier) *
        static_cast<double>(static_cast<long long>(level) * GameConstant::maxXPLevel);
    // Keeps the cast below in range; level 5748 is the first to reach this limit. An int total can
    // never be above it, so the level stops rising there.
    if (threshold >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(threshold);
}

std::string GlobalFunctions::GetGameXpText(engine::World& world) {
    const int total = GetGameXP(world);
    return std::to_string(total) + "/" + std::to_string(ComputeExperiencePoints(world));
}

// Does nothing without the map's bar or without the flag, and leaves the flag set when only the
// bar is missing. Otherwise it opens the popup, pays the reward and sends the coins and gems
// flying to the bar.
void GlobalFunctions::showLevelUp(engine::World& world) {
    TopMenuMap* bar = TopMenuMap::instance.get();
    engine::PreferenceStore& store = prefs(world);
    if (!bar || store.getInt(keys::showLevelUp) != 1) return;

    const int level = store.getInt(keys::playerXpLevel);
    // The reward grows with the level. The product is computed in long long and then limited, so a
    // high level cannot overflow it.
    const int coins = clampToInt(static_cast<long long>(level) * GameConstant::XPCoinsLevelBonus);
    const int gems = clampToInt(static_cast<long long>(level) * GameConstant::XPGemsLevelBonus);
    engine::GameObject& popup = GlobalFunctions::openPopup(world, "Game/LevelUp");
    showNumber(popup, kLevelRow, kLevelNumber, level);
    const engine::Label* coinsText = showNumber(popup, kCoinsRow, kCoinsValue, coins);
    const engine::Label* gemsText = showNumber(popup, kGemsRow, kGemsValue, gems);
    // The balances are stored before the effects start, so the reward does not depend on a label
    // or icon being found.
    AddCoins(world, coins);
    AddGems(world, gems);
    playEffect(world, kCollectGemSound);
    const engine::GameObject& barObject = bar->gameObject();
    flyReward(world, "Game/CoinEffect", coinsText,
              engine::require(barObject, TopMenuMap::iconPath(TopMenuMap::kCoins)));
    flyReward(world, "Game/GemsEffect", gemsText,
              engine::require(barObject, TopMenuMap::iconPath(TopMenuMap::kGems)));
    // A level reached by the refreshes above is taken as announced with this one.
    store.setInt(keys::showLevelUp, 0);
}

// Adds to the current restaurant's total rather than replacing it: 30 and then 20 leave 50 more
// than before. The restaurant is the one current in LevelsSet at the time of the call.
void GlobalFunctions::setTotalCoinsPerRestaurant(engine::World& world, int totalCoins) {
    LevelsSet::addToStoredInt(world, LevelsSet::currentRestaurantKey(world, keys::totalCoins),
                              totalCoins);
}

int GlobalFunctions::getTotalCoinsPerRestaurant(engine::World& world) {
    return prefs(world).getInt(LevelsSet::currentRestaurantKey(world, keys::totalCoins));
}

// Adds to the stored total, in the same way as the coins above.
void GlobalFunctions::setTotalGemsPerRestaurant(engine::World& world, int totalGems) {
    LevelsSet::addToStoredInt(world, LevelsSet::currentRestaurantKey(world, keys::totalGems),
                              totalGems);
}

int GlobalFunctions::getTotalGemsPerRestaurant(engine::World& world) {
    return prefs(world).getInt(LevelsSet::currentRestaurantKey(world, keys::totalGems));
}

int GlobalFunctions::getUnlockedRestaurant(engine::World& world) {
    return prefs(world).getInt(keys::unlockedRestaurant);
}

// The stored number only goes up, so unlocking restaurant 2 when 3 is stored changes nothing. A
// real change is saved at once.
void GlobalFunctions::UnlockRestaurant(engine::World& world, int number) {
    if (getUnlockedRestaurant(world) >= number) return;
    prefs(world).setInt(keys::unlockedRestaurant, number);
    prefs(world).save();
}

// Cuts rather than rounds: 12999 becomes 12K and 250900 becomes 250K. Amounts below 10000 are
// shown in full.
std::string GlobalFunctions::FormatAmount(int itemAmount) {
    const std::string digits = std::to_string(itemAmount);
    if (itemAmount >= 10000 && itemAmount <= 99998) return digits.substr(0, 2) + "K";
    if (itemAmount >= 100000 && itemAmount <= 999998) return digits.substr(0, 3) + "K";
    if (itemAmount >= 1000000) return digits.substr(0, 1) + "M";
    return digits;
}

// Replaces the stored value with the number given; the old value is not added to it.
void GlobalFunctions::AddInGameCoins(engine::World& world, int number) {
    prefs(world).setInt(keys::gameCoins, number);
}

// Writes the given number through AddInGameCoins, so the caller decides the value to start from,
// which need not be 0.
void GlobalFunctions::ResetInGameCoins(engine::World& world, int number) {
    AddInGameCoins(world, number);
}

// Kept under a key of its own for each level and restaurant, apart from the single gameCoins value
// above. The level comes before the restaurant in the arguments here and in GetInGameCoins.
void GlobalFunctions::SetInGameCoins(engine::World& world, int number, int level, int restaurant) {
    prefs(world).setInt(keys::gameCoinsLevel(level, restaurant), number);
}

int GlobalFunctions::GetInGameCoins(engine::World& world, int level, int restaurant) {
    return prefs(world).getInt(keys::gameCoinsLevel(level, restaurant));
}

// The hours and the count of this video come from kMapVideo. The double-coins and customer-time
// videos below follow the same pattern with their own objects, so the three are tracked apart.
double GlobalFunctions::checkRewardedVideoHoursPassed(engine::World& world) {
    return kMapVideo.hoursPassed(world);
}

int GlobalFunctions::GetRewardedVideo(engine::World& world) {
    return kMapVideo.count(world);
}

void GlobalFunctions::AddRewardedVideo(engine::World& world, int number) {
    kMapVideo.add(world, number);
}

double GlobalFunctions::checkDoubleCoinsVideoHoursPassed(engine::World& world) {
    return kDoubleCoinsVideo.hoursPassed(world);
}

int GlobalFunctions::GetDoubleCoinsVideo(engine::World& world) {
    return kDoubleCoinsVideo.count(world);
}

void GlobalFunctions::AddDoubleCoinsVideo(engine::World& world, int number) {
    kDoubleCoinsVideo.add(world, number);
}

double GlobalFunctions::checkCustomerBuyTimeVideoHoursPassed(engine::World& world) {
    return kCustomerBuyTimeVideo.hoursPassed(world);
}

int GlobalFunctions::GetCustomerBuyTimeVideo(engine::World& world) {
    return kCustomerBuyTimeVideo.count(world);
}

void GlobalFunctions::AddCustomerBuyTimeVideo(engine::World& world, int number) {
    kCustomerBuyTimeVideo.add(world, number);
}

// Minutes are cut down and seconds are what remains after whole minutes: 125 gives 2 and 5, shown
// as 02:05. From 100 minutes on, the first part simply grows to three digits.
std::string GlobalFunctions::convertTime(float timeLeft) {
    // Each part rounded on its own, as the two-digit format does: 59.6 s shows as 00:60.
    const auto twoDigits = [](double units) {
        const long long whole = std::llround(units);
        return (whole >= 0 && whole < 10 ? "0" : "") + std::to_string(whole);
    };
    const double minutes = std::floor(timeLeft / 60.0);
    const double seconds = std::fmod(static_cast<double>(timeLeft), 60.0);
    return twoDigits(minutes) + ":" + twoDigits(seconds);
}

// Covers the screen with a loading popup, starts the load and holds the new scene back until its
// progress reaches kSceneReady. The name is taken by value because the coroutine outlives the call
// that started it and needs its own copy.
engine::Coroutine GlobalFunctions::LoadNewScene(std::string SceneName) {
    engine::World& w = world();
    engine::GameObject& overlay = GlobalFunctions::openPopup(w, "Game/Loading");
    // The overlay can be destroyed while the coroutine is suspended, so after a wait it is reached
    // through this handle and not through the reference.
    const engine::Handle<engine::GameObject> overlayHandle = overlay.handle();
    loadingOverlay = overlayHandle;
    std::shared_ptr<engine::AsyncSceneLoad> load = w.scenes().loadSceneAsync(SceneName);
    if (!load) {  // the scene manager named the scene it does not know
        // Without a load nothing else would take the overlay down, and it would stay over the
        // current scene.
        w.destroy(overlay);
        co_return;
    }
    if (auto* tip = engine::require<engine::Label>(overlay, kLoadingText)) {
        tip->text = pickLoadingTip(w);
    }
    // Looks the slider up again on each use, since a pointer kept over a wait could outlive the
    // overlay.
    const auto bar = [overlayHandle] {
        engine::GameObject* object = overlayHandle.get();
        return object ? engine::require<engine::Slider>(*object, kLoadingSlider) : nullptr;
    };
    const auto showProgress = [&bar](float value) {
        if (engine::Slider* slider = bar()) slider->setValue(value, false);
    };
    // The two tests run one after the other in each pass, so a load that becomes ready during the
    // three-second wait is let through in the same pass. Once activation is allowed, the loop goes
    // on frame by frame until the load is done.
    while (!load->isDone()) {
        if (load->progress() < 0.3f) {
            showProgress(0.3f);
            // Holds the bar at 0.3 for three seconds, which also leaves time to read the tip.
            co_await engine::WaitForSeconds(3.0f);
        }
        if (load->progress() == kSceneReady) {
            showProgress(kSceneReady);
            co_await engine::WaitForSeconds(1.0f);
            load->setAllowSceneActivation(true);
        }
        co_await engine::NextFrame{};
    }
    // The overlay was under the old scene's canvas and went with it; one kept elsewhere goes
    // now.
    if (engine::GameObject* object = overlayHandle.get()) {
        object->setActive(false);
        w.destroy(*object);
    }
}

// Turns on at most one icon and turns none off, so the container is expected to arrive with its
// icons hidden.
void GlobalFunctions::ShowLevelTypes(engine::GameObject& LevelTypeContainer) {
    const char* icon = nullptr;
    switch (GameSetting::levelType) {
        case GameSetting::LevelType::Customers:
            // The coin icon appears only when TIME_LEVEL is 0; a customer level with another value
            // shows no icon.
            icon = GameSetting::TIME_LEVEL == 0 ? kCoinsIcon : nullptr;
            break;
        case GameSetting::LevelType::Timed:
            icon = kTimerIcon;
            break;
        case GameSetting::LevelType::NoBurn:
            icon = kNoBurnIcon;
            break;
        case GameSetting::LevelType::NoRun:
            icon = kNoRunIcon;
            break;
        default:
            break;
    }
    if (!icon) return;
    if (engine::GameObject* child = engine::require(LevelTypeContainer, icon)) {
        child->setActive(true);
    }
}

// Creates a new object from the template at each call, under the object tagged as canvas, and
// switches it on. The returned reference lets callers fill in labels, as showLevelUp and
// LoadNewScene do.
engine::GameObject& GlobalFunctions::openPopup(engine::World& world, std::string_view path) {
    engine::GameObject& popup =
        world.instantiate(path, engine::requireWithTag(world, names::canvas));
    popup.setActive(true);
    return popup;
}

// Without a sound manager in the world the effect is skipped, so callers need no check of their
// own.
void GlobalFunctions::playEffect(engine::World& world, std::string_view clipPath) {
    if (SoundManager* sounds = SoundManager::instance(world)) sounds->playEffect(clipPath);
}

}  // namespace game
