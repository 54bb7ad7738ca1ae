/*
 * Drives one customer frame by frame. The walk to the place ends in an arrival that draws the
 * order, then two separate clocks run, one for the main order and one for the small order.
 * hideOrderBanner and hideSmallOrderBanner record which of them is over, and the customer walks
 * off only when both are set. An order marked isOrderDone is paid into the place's coin pile,
 * while one that runs out of patience gives the place back. The leaving step runs in every later
 * frame to move the customer, but its counting and the removal timer run once.
 */
#include "game/customers/PlayerController.h"

#include <algorithm>
#include <string>

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameConstant.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneNames.h"
#include "game/customers/CoinsEffect.h"
#include "game/customers/CountTimeOrder.h"
#include "game/customers/OrderPlace.h"
#include "game/customers/mainCharacter.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {

constexpr const char* kMoveSound = "Sound/sound_move";
constexpr const char* kHelloSound = "Sound/sound_hello1";
constexpr const char* kAngrySound = "Sound/sound_angry1";
constexpr float kLeaveSpeed = 1.0f;   // world units a second, off to the right
constexpr float kRemoveAfter = 6.0f;  // seconds after leaving
// A customer far from the door walks faster so as to be out of the room before removal.
constexpr float kOutOfRoomBy = kRemoveAfter - 0.5f;
// On the patient levels the clock stops this many seconds before the end. With a patience of 30 it
// runs to about 29.9 and then holds, which stays under the limit that ends the order.
constexpr float kShortOfPatience = 0.1f;
constexpr int kPatientLevels = 14;  // restaurant 1's first levels: nobody leaves unserved
struct Reaction {
    const char* picture;
    const char* word;  // written on the picture's empty bubble
};
constexpr Reaction kReactions[] = {{"Graphics/CharacterExpressions/good", "Good!"},
                                   {"Graphics/CharacterExpressions/tasty", "Tasty!"},
                                   {"Graphics/CharacterExpressions/yummy", "Yummy!"}};

using State = GameSetting::GameState;

// The voice is paused on this test alone, so it keeps sounding during a tutorial, while the order
// clocks use waiting() and stop there too.
bool frozen() {
    return GameSetting::_gameState == State::isPause ||
           GameSetting::_gameState == State::isGameover;
}

// Patience and the small order's clock wait while the game is held or a tutorial runs.
bool waiting() {
    return frozen() || TutorialController::running();
}

// Looks at the object's own active flag and gives false for a handle whose object is gone.
bool showing(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

CountTimeOrder* barOf(const engine::Handle<engine::GameObject>& bubble) {
    engine::GameObject* o = bubble.get();
    return o ? engine::requireComponent<CountTimeOrder>(*o) : nullptr;
}

OrderPlace* placeOf(const engine::Handle<engine::GameObject>& place) {
    engine::GameObject* o = place.get();
    return o ? engine::requireComponent<OrderPlace>(*o) : nullptr;
}

// Read again for each clip, so a changed setting is heard from the next clip on. Full volume
// applies when there is no preference store.
float effectsVolume(engine::World& world) {
    const engine::PreferenceStore* store = world.preferences();
    return store ? store->getFloat(keys::volumeSound) : 1.0f;
}

}  // namespace

void PlayerController::start() {
    // The class name needs its namespace here, because the member mainCharacter hides it inside
    // this class.
    if (engine::GameObject* chef = engine::requireWithTag(world(), game::mainCharacter::kTag))
        mainCharacter = chef->handle();
    // Comes before the first mood, which can only start the body's walking animation once the
    // skeleton is known.
    findSkeleton();
    switchMood(kMoodMoving, "walking");
    engine::PreferenceStore* store = world().preferences();
    AquariumLvl =
        store ? store->getInt(keys::interior(keys::aquarium, GameSetting::currentRestaurant)) : 0;
    TVLvl = store ? store->getInt(keys::interior(keys::tv, GameSetting::currentRestaurant)) : 0;
    // The levels read just above select the rows. Without the table both infos keep their
    // defaults.
    if (const InteriorUpgradeDB* table = InteriorUpgradeDB::instance()) {
        bonusInfo = table->getInteriorUpgrade(keys::tv, TVLvl);
        dishPriceInfo = table->getInteriorUpgrade(keys::aquarium, AquariumLvl);
    }
    if (engine::AudioSource* voice = characterSound.get()) {
        voice->setClip(kMoveSound);
        voice->setVolume(effectsVolume(world()));
        // The footsteps repeat until playVoice() puts a single clip in their place.
        voice->loop = true;
        voice->play();
    }
}

void PlayerController::update() {
    findSkeleton();
    if (engine::AudioSource* voice = characterSound.get()) {
        if (frozen()) {
            voice->pause();
        } else if (voice->isPaused()) {
            voice->unPause();
        }
    }
    // Runs before the order steps, so a customer who arrives in this frame also greets and starts
    // its clocks in this frame.
    walkIn();
    if (isOrder) {
        greetOnce();
        runSmallOrderClock();
        if (!hideOrderBanner) runMainOrder();
        // Checked after both clocks, so the customer turns to go in the very frame that ends the
        // second of its two orders.
        if (hideOrderBanner && hideSmallOrderBanner) leave();
    }
    RestaurantManager* manager = Manage();
    if (manager && (showing(manager->_gameWin) || showing(manager->_gameLose)))
        world().destroy(gameObject());
}

// A failed lookup is tried again at the next call, and callers must handle null. The handle also
// lets a controller that has been destroyed be looked up anew.
RestaurantManager* PlayerController::Manage() {
    if (!_manage) {
        if (engine::GameObject* canvas = engine::requireWithTag(world(), names::canvas)) {
            if (auto* manager = engine::requireComponent<RestaurantManager>(*canvas))
                _manage = manager->handleAs<RestaurantManager>();
        }
    }
    return _manage.get();
}

void PlayerController::walkIn() {
    engine::GameObject* place = _target.get();
    // Once the main order is over the customer must not be drawn back to its place, or this would
    // work against leave(), which moves it away.
    if (!place || hideOrderBanner) return;
    const engine::Vec2 to = place->transform().position();
    const engine::Vec2 at = transform().position();
    if (engine::distance(at, to) > kArrivalDistance && TutorialController::running()) {
        transform().setPosition(to);  // a tutorial customer is there at once
    } else if (engine::distance(at, to) > kArrivalDistance) {
        transform().setPosition(
            engine::moveTowards(at, to, GameConstant::CUSTOMER_SPEED * world().time().deltaTime()));
        // Arrival is left to a later frame, which finds the customer within kArrivalDistance. The
        // tutorial branch above falls through instead and arrives at once.
        return;
    }
    // isOrder stays false when arrive() finds no order due, so this line calls it again in the
    // next frame until there is one.
    if (!isOrder) arrive(*place);
}

void PlayerController::arrive(engine::GameObject& place) {
    transform().setPosition(place.transform().position());
    // Set before the order is asked for, so the place also counts as occupied while a tutorial
    // customer waits for its script.
    if (auto* orderPlace = engine::requireComponent<OrderPlace>(place))
        orderPlace->customerInPlace = true;
    // Between two scripted orders a tutorial customer waits, and orders at a later frame.
    if (!ShowSingleOrder()) return;
    switchMood(kMoodIdle, "idle");
    isOrder = true;
    if (engine::GameObject* bubble = _OrderBanner.get()) bubble->setActive(true);
    if (CountTimeOrder* bar = barOf(_OrderBanner))
        bar->_TimeWait = static_cast<float>(GameSetting::TIME_CUS);
    // Never in a level's first level, where the player learns the kitchen, nor in a tutorial
    // (whose script brings its own).
    if (world().random().value() < GameConstant::cookieChance && !TutorialController::running() &&
        GameSetting::currentLevel > 1) {
        ShowSmallBannerOrder();
    }
    // Tests the bubble rather than the random draw, because a tutorial script may have opened it
    // in ShowSingleOrder(). With no bubble the small order counts as over, and the main order
    // alone decides when the customer leaves.
    if (!showing(smallOrderBanner)) {
        hideSmallOrderBanner = true;
    } else if (CountTimeOrder* bar = barOf(smallOrderBanner)) {
        bar->_TimeWait = static_cast<float>(GameConstant::TIME_SMALL_BANNER);
    }
}

void PlayerController::greetOnce() {
    if (isSound_hello) return;
    isSound_hello = true;
    playVoice(kHelloSound);
}

void PlayerController::runSmallOrderClock() {
    if (hideSmallOrderBanner) return;
    // Only this clock stands still while waiting. It is separate from _timeLeft, so the small
    // order can end before or after the main one.
    if (!waiting()) timeLeftSmallOrderBanner += world().time().deltaTime();
    if (timeLeftSmallOrderBanner < static_cast<float>(GameConstant::TIME_SMALL_BANNER)) return;
    if (engine::GameObject* bubble = smallOrderBanner.get()) bubble->setActive(false);
    hideSmallOrderBanner = true;
}

void PlayerController::runMainOrder() {
    const float patience = static_cast<float>(GameSetting::TIME_CUS);
    const bool patientLevel =
        GameSetting::currentRestaurant < 2 && GameSetting::currentLevel <= kPatientLevels;
    // Beyond the patient levels the clock runs to the end. On them it advances only while more
    // than kShortOfPatience remains.
    if (!waiting() && (_timeLeft < patience - kShortOfPatience || !patientLevel)) {
        _timeLeft += world().time().deltaTime();
    }
    if (const CountTimeOrder* bar = barOf(_OrderBanner)) {
        // The mood follows the share the bar shows: 0.6 gives idle and 0.2 gives angry. At exactly
        // 0.25 or 0 neither branch applies and the mood stays as it was. If the share rises again
        // the customer calms down, but isSound_angry keeps the grumble from being repeated.
        const float f = bar->imageFillAmount;
        if (f > 0.25f && f < 1.01f) {
            switchMood(kMoodIdle, "idle");
        } else if (f > 0.0f && f < 0.25f && !isOrderDone) {
            switchMood(kMoodAngry, "angry");
            if (!isSound_angry) {
                isSound_angry = true;
                playVoice(kAngrySound);
            }
        }
    }
    // A finished order ends here at once, even with patience left or the clock held.
    if (_timeLeft < patience && !isOrderDone) return;
    if (engine::GameObject* bubble = _OrderBanner.get()) bubble->setActive(false);
    // Stops further calls of this method from update(), so pay() runs once for an order.
    hideOrderBanner = true;
    if (isOrderDone) {
        pay();
    } else if (!showing(smallOrderBanner)) {
        // With a small order still open the place stays taken, and leave() frees it later. A paid
        // customer does not free it here, since the coins are still lying there.
        freePlace();
    }
    _timeLeft = 0.0f;
    gameObject().setAsFirstSibling();
}

void PlayerController::pay() {
    OrderPlace* orderPlace = placeOf(_target);
    engine::GameObject* pile = orderPlace ? orderPlace->Coins.get() : nullptr;
    auto* coins = pile ? engine::requireComponent<CoinsEffect>(*pile) : nullptr;
    // Worked out before the tip and the extra coins are added, so the boost multiplies the dish
    // prices alone. With dishes worth 30, a tip of 5, 4 extra coins and a multiplier of 2, the
    // pile gets 30 + 5 + 4 + 60 = 99.
    if (GameSetting::profitBoostActive)
        BoostCoins = dishesTotalCoins * GameConstant::profitBoostMultiplier;
    const CountTimeOrder* bar = barOf(_OrderBanner);
    // The tip needs a bar whose state50 is not set. Without a bar there is no tip.
    const bool quick = bar && !bar->state50;
    int tip = 0;
    if (quick) {
        tip = bonusInfo.tipamount + GameConstant::standardTipBonus;
        dishesTotalCoins += tip;
        showTip(tip);
    }
    dishesTotalCoins += dishPriceInfo.extracoins;
    if (GameSetting::profitBoostActive) dishesTotalCoins += BoostCoins;
    if (coins) {
        // The tip is already part of coinValue, so bonusValue names a share of that sum and must
        // not be added to it again.
        coins->bonusValue = tip;
        coins->coinValue = dishesTotalCoins;
    }
    // Shown last: showing the pile starts its own collection clock with the value in place.
    if (pile) pile->setActive(true);
    GameSetting::customersServed += 1;
    GameSetting::dishesServed += completedDishesNbr;
}

void PlayerController::showTip(int tip) {
    engine::GameObject* expressions = Expressions.get();
    if (!expressions) return;
    const std::string coinsPath = std::string(kTip) + "/" + kTipCoins;
    if (auto* text = engine::require<engine::Label>(*expressions, coinsPath))
        text->text = "+" + std::to_string(tip);
    // The upper bound is exclusive, giving 0 to 2. It has to match the length of kReactions.
    const Reaction& reaction = kReactions[world().random().range(0, 3)];
    if (auto* image = engine::require<engine::Image>(*expressions, kReaction))
        image->setSprite(reaction.picture);
    if (auto* word = engine::require<engine::Label>(*expressions, kReactionWord))
        word->text = reaction.word;
    expressions->setActive(true);
}

void PlayerController::freePlace() {
    if (OrderPlace* orderPlace = placeOf(_target)) orderPlace->customerInPlace = false;
}

void PlayerController::leave() {
    switchMood(kMoodMoving, "walking");
    // Fixed in the first leaving frame. Taking it anew in later frames would slow the customer
    // down as the door gets nearer.
    if (!hideOrderBannerActivated) leaveSpeed_ = walkOutSpeed();
    transform().setPosition(transform().position() +
                            engine::Vec2{leaveSpeed_ * world().time().deltaTime(), 0.0f});
    // What follows is done once, while the movement above goes on until removal.
    if (hideOrderBannerActivated) return;
    hideOrderBannerActivated = true;
    if (!isOrderDone) {
        if (!alreadyTriggeredCustomerLeave) {
            alreadyTriggeredCustomerLeave = true;
            GameSetting::customersLeftUnserved += 1;
        }
        // An unpaid customer who still had a small order kept the place until now.
        freePlace();
    }
    if (engine::GameObject* bubble = smallOrderBanner.get()) bubble->setActive(false);
    // Emptied along with the bubble, so no small order remains on a customer who is walking away.
    smallDish.reset();
    smallFoodStage.reset();
    RestaurantManager* manager = Manage();
    // Counted before the win or lose check below, so that check already sees this customer as
    // gone.
    if (!customerLeftTable) {
        customerLeftTable = true;
        if (manager) manager->CustomersLeftTableNbr += 1;
    }
    if (manager) manager->checkGameWinGameLose();
    invoke("DestroyCustomer", kRemoveAfter, [this] { DestroyCustomer(); });
}

float PlayerController::walkOutSpeed() {
    RestaurantManager* manager = Manage();
    const engine::GameObject* door = manager ? manager->Spawnpoints.back().get() : nullptr;
    if (!door) return kLeaveSpeed;  // a customer built alone, without a room around it
    const float way = door->transform().position().x - transform().position().x;
    // A door 11 units to the right gives 11 / 5.5 = 2 units a second. One 3 units away gives about
    // 0.55, which is raised to kLeaveSpeed, as is the negative result for a door on the left.
    return std::max(kLeaveSpeed, way / kOutOfRoomBy);
}

void PlayerController::DestroyCustomer() {
    world().destroy(gameObject());
}

// Called again in update() because the body or its skeleton may not be there yet at the start.
// Once found, the handle ends the search.
void PlayerController::findSkeleton() {
    if (SkeletronAnimation) return;
    if (engine::GameObject* body = Character.get()) {
        if (auto* skeleton = engine::requireComponent<engine::SkeletonAnimation>(*body)) {
            SkeletronAnimation = skeleton->handleAs<engine::SkeletonAnimation>();
        }
    }
}

// Called in many frames with the same mood, so state and animation are each started only when they
// differ from the current one. Otherwise the loop would restart at its first frame each time.
void PlayerController::switchMood(const char* state, const char* animation) {
    if (engine::Animator* moods = animations.get(); moods && moods->currentState() != state)
        moods->play(state);
    engine::SkeletonAnimation* skeleton = SkeletronAnimation.get();
    if (skeleton && skeleton->currentAnimationName(0) != animation)
        skeleton->setAnimation(0, animation, true);
}

// The voice plays one clip at a time: a greeting or a grumble ends the footsteps.
void PlayerController::playVoice(const char* clip) {
    engine::AudioSource* voice = characterSound.get();
    if (!voice) return;
    voice->setClip(clip);
    // Clears the looping that start() set for the footsteps, so the clip sounds once.
    voice->loop = false;
    voice->setVolume(effectsVolume(world()));
    voice->play();
}

}  // namespace game
