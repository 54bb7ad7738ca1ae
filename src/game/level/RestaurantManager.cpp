/*
 * Runs a level from its first customer to its result popup. InitChar lets in one customer at a
 * time and schedules its own next call, so the releases form a chain that stops at a result popup
 * or offer and can be restarted. Each frame counts down the combo held in GameSetting.
 * checkGameWinGameLose compares the shared counters with the level's goals and starts the win or
 * lose flow: a banner first, then the popup and an ad. The level's state in GameSetting keeps
 * pausing and the two endings from overlapping.
 */
#include "game/level/RestaurantManager.h"

#include <string>

#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/customers/CoinsEffect.h"
#include "game/customers/ComboPlaque.h"
#include "game/customers/OrderPlace.h"
#include "game/customers/PlayerController.h"
#include "game/level/GameTopBar.h"
#include "game/meta/KitchenUpgrades.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialController.h"
#include "platform/Lives.h"

namespace game {
namespace {

using State = GameSetting::GameState;

// These names are the keys of the delayed calls. Every delayed InitChar goes under the same one,
// which lets restartCustomerRelease cancel whichever is waiting.
constexpr const char* kInitChar = "InitChar";
constexpr const char* kShowLosePopup = "showLosePopup";
constexpr const char* kShowWinPopup = "showWinPopup";
constexpr const char* kHideComboGold = "hideComboGold";
// Customers carry this tag, and destroyCustomers finds them by it.
constexpr const char* kCustomerTag = "Player";
// Where the fireworks go off, in canvas pixels from the centre (y up): above the banner.
constexpr engine::Vec2 kFireworksPx{258.0f, 387.0f};
// The combo bar fills a sixth per dish; the timer ring empties in the combo's 4 seconds.
constexpr float kComboRingPerSecond = 0.25f;
constexpr int kComboLongest = 5;  // a combo ends the frame after it passes this

bool isActive(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

// Unlike isActive, this counts an object that is switched off; an empty handle or a destroyed
// object does not count.
bool stillThere(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o && !o->isDestroyed();
}

game::OrderPlace* placeOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? engine::requireComponent<game::OrderPlace>(*o) : nullptr;
}

}  // namespace

void RestaurantManager::awake() {
    instance = handleAs<RestaurantManager>();
    // The random number sets where the round of customer looks begins; after that
    // advanceCustomerLook takes them in order.
    randomCustomerNbr = world().random().range(0, static_cast<int>(Customers.size()));
    LevelsSet::loadLevelGameplayInfo(world());
    engine::GameObject* canvas = engine::requireWithTag(world(), names::canvas);
    engine::GameObject& popup = world().instantiate("Game/MissionPopup", canvas);
    // InitChar holds back the customers for as long as this popup exists, so it has to be
    // destroyed, not just hidden, before the first one comes in.
    MissionPopup = popup.handle();
    popup.setActive(true);
}

// The waiting bonus and the dish upgrades are read before InitChar, which may let in a customer at
// once.
void RestaurantManager::start() {
    firstCusHasMoved = false;
    AddWaitingTimeBonus();
    readDishUpgrades();
    InitChar();
}

void RestaurantManager::readDishUpgrades() {
    const engine::PreferenceStore* store = world().preferences();
    dishUpgradeBonus.clear();
    for (const DishUpgrade& upgrade : kDishUpgrades) {
        const int level = store ? store->getInt(upgrade.key) : 0;
        // Upgrades that add no coins are left out of the list; dishUpgradeCoinsFor gives 0 for a
        // dish it does not find, so the result is the same. Without a store every level counts as
        // 0.
        if (const int coins = dishUpgradeCoins(level); coins > 0) {
            dishUpgradeBonus.emplace_back(upgrade.dishName, coins);
        }
    }
}

int RestaurantManager::dishUpgradeCoinsFor(std::string_view dishName) const {
    for (const auto& [name, coins] : dishUpgradeBonus) {
        if (name == dishName) return coins;
    }
    return 0;
}

void RestaurantManager::update() {
    comboCounter();
}

// Adds to the shared TIME_CUS instead of setting it, so this must run once per level: a second
// call would add the bonus twice. The plants' level is stored for each restaurant separately.
void RestaurantManager::AddWaitingTimeBonus() {
    engine::PreferenceStore* store = world().preferences();
    const int plants =
        store ? store->getInt(keys::interior(keys::plants, GameSetting::currentRestaurant)) : 0;
    if (const InteriorUpgradeDB* table = InteriorUpgradeDB::instance()) {
        customerWaitTimeInfo = table->getInteriorUpgrade(keys::plants, plants);
    }
    GameSetting::TIME_CUS += customerWaitTimeInfo.waitingtime;
}

// A place whose handle is empty or that has no OrderPlace component counts as not free, the same
// test InitChar uses when it picks one.
bool RestaurantManager::anyPlaceFree() const {
    for (const auto& place : OrderPlace) {
        if (const game::OrderPlace* p = placeOf(place); p && !p->customerInPlace) return true;
    }
    return false;
}

// One link of the release chain. It either stops the chain, tries again after kRetrySeconds, or
// takes a place for a customer and leaves the next call to scheduleNextRelease. A path that
// returns without scheduling ends the chain until restartCustomerRelease is called.
void RestaurantManager::InitChar() {
    // Once customerBuyTimeActivated is set, an offer still open is closed first; otherwise the
    // check below would see it and end the chain.
    if (isActive(_CusBuyTime) && GameSetting::customerBuyTimeActivated) {
        _CusBuyTime->setActive(false);
    }
    if (isActive(_gameWin) || isActive(_gameLose) || isActive(_gameMission) ||
        isActive(_CusBuyTime)) {
        return;  // the level is held; the extra-time offer restarts the chain
    }
    const bool held = stillThere(MissionPopup) || firstCusHasMoved;
    if (!anyPlaceFree() || held) {
        invoke(kInitChar, kRetrySeconds, [this] { InitChar(); });
        // The look moves on at a failed try as well: with 4 looks and number 2 next, three retries
        // lead to (2 + 3) % 4 = 1.
        advanceCustomerLook();
        return;
    }
    // The tutorial sends the next customer itself, once its step allows.
    if (TutorialController::running()) firstCusHasMoved = true;
    // The next free place, going round from the last one used.
    game::OrderPlace* freePlace = nullptr;
    // The loop ends because anyPlaceFree has just found a place; with all of them taken it would
    // go round for ever. The index stays on the place used, which is occupied by the next search:
    // with four places and the last customer at 3, the search looks at 3, then 0, then 1.
    while (true) {
        freePlace = placeOf(OrderPlace[static_cast<std::size_t>(idOrderPlace)]);
        if (freePlace && !freePlace->customerInPlace) break;
        idOrderPlace = (idOrderPlace + 1) % kOrderPlaces;
    }
    // Taken now, while the customer has yet to walk in, so that the next release cannot pick the
    // same place.
    freePlace->customerInPlace = true;
    // Customers come in from the side of the counter nearer to their place, so no one walks
    // the whole length of the restaurant.
    idSpawnpoint = idOrderPlace < kOrderPlaces / 2 ? 0 : 1;
    if (const engine::GameObject* spawn =
            Spawnpoints[static_cast<std::size_t>(idSpawnpoint)].get()) {
        releaseCustomer(*freePlace, *spawn);
    }
    scheduleNextRelease();
    advanceCustomerLook();
}

// Makes a customer with the current look and tells its controller where to go. The customer is
// switched on after that, so its target is set by the time it is active. With no looks to choose
// from nobody comes in and CountCus stays as it was.
void RestaurantManager::releaseCustomer(game::OrderPlace& place,
                                        const engine::GameObject& spawnPoint) {
    if (Customers.empty()) return;
    engine::GameObject* parent = CustomerParent.get();
    engine::GameObject& customer =
        world().instantiate(Customers[static_cast<std::size_t>(randomCustomerNbr)], parent);
    customer.transform().setLocalPosition(spawnPoint.transform().localPosition());
    customer.setAsFirstSibling();  // drawn behind the customers already there
    if (auto* controller = engine::requireComponent<PlayerController>(customer)) {
        controller->_target = place.gameObject().handle();
        controller->invisiblePosition = place.invisiblePosition;
        // Counted from 1, where the list of looks counts from 0.
        controller->indexCustomer = randomCustomerNbr + 1;
    }
    customer.setActive(true);
    CountCus += 1;
}

// Chooses the pause before the next InitChar and updates the customer count on the top bar. A
// tutorial has its own fixed pause, the first restaurant takes its pauses from GameConstant, and
// the others use the numbers written here.
void RestaurantManager::scheduleNextRelease() {
    const int restaurant = LevelsSet::getCurrentRestaurant(world());
    const bool firstRestaurant = restaurant == 1;
    const bool tutorial = TutorialController::running();
    if (GameSetting::TIME_LEVEL == 0) {
        // A level without a clock ends its releases with the customers: with CUS_NUM 10, the tenth
        // release schedules nothing more. A level with a clock has no such limit and goes on until
        // InitChar finds the level held.
        if (CountCus < GameSetting::CUS_NUM) {
            const int pause = tutorial ? kTutorialReleaseSeconds
                              : firstRestaurant
                                  ? world().random().range(GameConstant::customerInvokeTime,
                                                           GameConstant::customerInvokeMaxTime)
                                  : world().random().range(4, 6);
            invoke(kInitChar, static_cast<float>(pause), [this] { InitChar(); });
        }
    } else {
        const int pause = tutorial          ? kTutorialReleaseSeconds
                          : firstRestaurant ? GameConstant::customerInvokeMaxTime
                                            : 6;
        invoke(kInitChar, static_cast<float>(pause), [this] { InitChar(); });
    }
    GameTopBar* bar = GameTopBar::instance.get();
    if (!bar) return;
    if (GameSetting::TIME_LEVEL == 0) {
        if (engine::Label* left = bar->txtCUS_NUM.get()) {
            left->text = std::to_string(GameSetting::CUS_NUM - CountCus);
        }
    }
    // More than a display value: checkGameWinGameLose reads it as the number of customers still to
    // come. With CUS_NUM 10 and 4 let in, it is 6.
    bar->countCustomer = GameSetting::CUS_NUM - CountCus;
    bar->updateProcess();
}

void RestaurantManager::advanceCustomerLook() {
    if (Customers.empty()) return;
    randomCustomerNbr = (randomCustomerNbr + 1) % static_cast<int>(Customers.size());
}

// Empties the count, the bar and the ring at once, but leaves the gold showing for
// kComboGoldSeconds more. The dish counter in GameSetting is not touched; comboCounter clears that
// itself.
void RestaurantManager::resetComboDisplay() {
    engine::GameObject* combo = ComboTimerContainer.get();
    if (!combo) return;
    if (auto* label = engine::require<engine::Label>(*combo, comboPlaque::count)) label->text = "0";
    for (const char* bar : {comboPlaque::loadingBar, comboPlaque::timerRing}) {
        if (auto* image = engine::require<engine::Image>(*combo, bar)) image->setFillAmount(0.0f);
    }
    const engine::GameObject* gold = engine::require(*combo, comboPlaque::gold);
    if (gold && gold->activeSelf()) {
        invoke(kHideComboGold, kComboGoldSeconds, [this] { hideComboGold(); });
    }
}

void RestaurantManager::hideComboGold() {
    engine::GameObject* combo = ComboTimerContainer.get();
    if (engine::GameObject* gold = combo ? engine::require(*combo, comboPlaque::gold) : nullptr) {
        gold->setActive(false);
    }
}

// Counts down the combo timer and ends the combo when time runs out or too many dishes are served.
// Both values are shared through GameSetting, so they may have changed since the last frame.
void RestaurantManager::comboCounter() {
    float& timer = GameSetting::countComboTimer;
    int& dishes = GameSetting::countComboDishesServed;
    if (timer > 0.0f) {
        const float dt = world().time().deltaTime();
        timer -= dt;
        if (engine::GameObject* combo = ComboTimerContainer.get()) {
            if (auto* ring = engine::require<engine::Image>(*combo, comboPlaque::timerRing)) {
                // The ring loses a quarter per second, so a frame of 0.1 seconds takes 0.025 off
                // it and a full ring lasts 4 seconds.
                ring->setFillAmount(ring->fillAmount() - dt * kComboRingPerSecond);
            }
        }
        // A sixth dish ends the combo even with time left: the timer is set to 0, which makes the
        // line further down clear the dishes too.
        if (timer <= 0.0f || dishes > kComboLongest) {
            timer = 0.0f;
            resetComboDisplay();
        }
        if (timer <= 0.0f) dishes = 0;
    }
    if (timer < 0.0f) timer = 0.0f;
    // Catches a combo whose timer was already at 0 when the frame began, such as 3 dishes with no
    // time left. The branch above is skipped then and would leave the dishes and the display
    // standing.
    if (dishes > 2 && timer <= 0.0f) {
        dishes = 0;
        timer = 0.0f;
        resetComboDisplay();
    }
}

void RestaurantManager::PauseGame() {
    // The click sounds when the popup really opens, so a tap in any other state stays silent.
    if (openPausePopup()) GlobalFunctions::playButtonClick(world());
}

void RestaurantManager::onApplicationPause(bool paused) {
    // A level left alone waits behind its pause popup; coming back, the player resumes it.
    // Not during a tutorial: its clocks stand still anyway, and its steps stay over every
    // popup, the pause popup's buttons too.
    if (paused && !TutorialController::running()) openPausePopup();
}

bool RestaurantManager::openPausePopup() {
    // Behind the mission popup or the offer the level is frozen already, and a decided level
    // must reach its result popup: its banner runs on scaled time.
    if (GameSetting::_gameState != State::isPlaying) return false;
    // Besides marking the pause, this makes a second call return false until ContinueGame sets the
    // state back.
    GameSetting::_gameState = State::isPause;
    world().time().setTimeScale(0.0f);
    if (engine::GameObject* popup = popupPause.get()) popup->setActive(true);
    return true;
}

// The waiting call is cancelled first; otherwise two chains would run side by side and customers
// would come in too often.
void RestaurantManager::restartCustomerRelease() {
    cancelInvoke(kInitChar);
    InitChar();
}

// Costs one life at most in this manager's lifetime, however many callers ask: a lost level and
// then a replay or the way to the map still take a single life.
void RestaurantManager::spendLife() {
    if (lifeSpent_) return;
    lifeSpent_ = true;
    platform::Lives::consume(world());
}

// Must run before Current_Coins is compared with STAR1, so that anything DestroyCoins adds is
// counted in the result.
void RestaurantManager::collectPendingCoins() {
    for (const auto& pile : Coins) {
        engine::GameObject* o = pile.get();
        if (!o) continue;
        if (auto* coins = engine::requireComponent<CoinsEffect>(*o)) coins->DestroyCoins();
    }
}

// Tests the endings in turn: all customers gone, time up, food burned, a customer left unserved.
// The first returns at once; the later ones may follow one another in the same call, and the check
// in the two show methods makes the first decision stand. The piles are looked up afresh because
// they come and go during play.
void RestaurantManager::checkGameWinGameLose() {
    Coins.clear();
    for (engine::GameObject* pile : world().findGameObjectsWithTag(CoinsEffect::kTag)) {
        Coins.push_back(pile->handle());
    }
    const GameTopBar* bar = GameTopBar::instance.get();
    const int toCome = bar ? bar->countCustomer : 0;
    // Both halves are needed: nobody is still to come, and all CUS_NUM customers have left their
    // tables. With 10 customers let in and 9 gone, the level goes on.
    if (toCome == 0 && CustomersLeftTableNbr == GameSetting::CUS_NUM) {
        collectPendingCoins();
        if (GameSetting::Current_Coins >= GameSetting::STAR1) {
            showGameWinPopup();
        } else {
            GameSetting::gameLoseType = GameSetting::LoseType::CustomersExhausted;
            showGameLosePopup();
        }
        return;
    }
    // Coins decide here as well: reaching STAR1 exactly when the time is up is a win.
    if ((GameSetting::TIME_LEVEL > 0 || GameSetting::levelType == GameSetting::LevelType::Timed) &&
        GameSetting::currentTimeLevel == 0) {
        collectPendingCoins();
        if (GameSetting::Current_Coins < GameSetting::STAR1) {
            GameSetting::gameLoseType = GameSetting::LoseType::TimeOut;
            showGameLosePopup();
        } else {
            showGameWinPopup();
        }
    }
    if (GameSetting::levelType == GameSetting::LevelType::NoBurn && GameSetting::foodBurned >= 1) {
        GameSetting::gameLoseType = GameSetting::LoseType::FoodBurned;
        showGameLosePopup();
    }
    if (GameSetting::levelType == GameSetting::LevelType::NoRun &&
        GameSetting::customersLeftUnserved >= 1) {
        GameSetting::gameLoseType = GameSetting::LoseType::CustomerLeft;
        showGameLosePopup();
    }
}

void RestaurantManager::showGameLosePopup() {
    // A decided level stays decided: a later check (the clock of a level already won, a
    // customer walking off behind the banner) must not start a second flow.
    if (GameSetting::levelDecided()) return;
    // The first loss is not final. The level is paused behind the extra-time offer with no life
    // spent; a loss that comes once customerBuyTimeActivated is set goes on to the end below.
    if (!GameSetting::customerBuyTimeActivated) {
        GameSetting::_gameState = State::isPause;
        if (engine::GameObject* offer = _CusBuyTime.get()) offer->setActive(true);
        return;
    }
    GameSetting::_gameState = State::isGameover;
    spendLife();
    showPreLose();
    destroyCustomers();
}

// The state is set before the banner opens, so a further check during the banner's wait finds the
// level decided and cannot open a second one.
void RestaurantManager::showGameWinPopup() {
    if (GameSetting::levelDecided()) return;
    GameSetting::_gameState = State::isGameWin;
    showPreWin();
    destroyCustomers();
}

engine::GameObject& RestaurantManager::showBanner(const char* templatePath) {
    // The level may come here with its time stopped, and at scale 0 the banner would stand still.
    world().time().setTimeScale(1.0f);
    return GlobalFunctions::openPopup(world(), templatePath);
}

void RestaurantManager::showPreLose() {
    // Kept so that showLosePopup can remove the banner kBannerSeconds later.
    PreLose = showBanner("Game/PreLose").handle();
    invoke(kShowLosePopup, kBannerSeconds, [this] { showLosePopup(); });
}

void RestaurantManager::showLosePopup() {
    if (engine::GameObject* banner = PreLose.get()) world().destroy(*banner);
    if (engine::GameObject* popup = _gameLose.get()) popup->setActive(true);
    ShowSpot();
}

void RestaurantManager::showPreWin() {
    PreWin = showBanner("Game/PreWin").handle();
    engine::GameObject& fireworks =
        world().instantiate("Game/fireworks", engine::requireWithTag(world(), names::canvas));
    // The position is given in canvas pixels and has to be turned into the engine's units first.
    fireworks.transform().setLocalPosition(
        {engine::space::pixels(kFireworksPx.x), engine::space::pixels(kFireworksPx.y)});
    fireworks.setActive(true);
    invoke(kShowWinPopup, kBannerSeconds, [this] { showWinPopup(); });
}

void RestaurantManager::showWinPopup() {
    if (engine::GameObject* banner = PreWin.get()) world().destroy(*banner);
    if (engine::GameObject* popup = _gameWin.get()) popup->setActive(true);
    // The ad is asked for after the result popup is switched on, as on the losing side, so the
    // popup is already there when the ad closes.
    ShowSpot();
}

// Clears the counter at either ending, while the banner is up, so no customer is left to walk off
// or be served behind it.
void RestaurantManager::destroyCustomers() {
    for (engine::GameObject* customer : world().findGameObjectsWithTag(kCustomerTag)) {
        world().destroy(*customer);
    }
}

void RestaurantManager::ShowSpot() {
    // Without an ads manager the level ends the same way, just with no ad.
    if (AdsManager* ads = AdsManager::instance.get()) ads->showInterstitial();
}

}  // namespace game
