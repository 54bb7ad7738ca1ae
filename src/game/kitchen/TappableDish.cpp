/*
 * Takes a plate from the counter through the chef's hand to a customer or the bin, and back to its
 * first state. Counter plates and hands are both TappableDish objects; while a plate is carried,
 * the hand's DishOver and the plate's DishBeneath point at each other. A tap on a plate that is
 * not ready gives the chef an errand, whose arrival action puts the plate in a hand; a tap on a
 * ready one is only marked, and update() looks for a second. Being shown records the state that
 * ResetDish later restores, so the order of restoring and showing matters.
 */
#include "game/kitchen/TappableDish.h"

#include <algorithm>
#include <memory>

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/customers/PlayerController.h"
#include "game/customers/mainCharacter.h"
#include "game/kitchen/ChefErrand.h"
#include "game/kitchen/CookingTimer.h"
#include "game/progress/GlobalFunctions.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {

constexpr const char* kRecycleBinSound = "Sound/sound_RecycleBin";

// An object without an Image gives an empty path, which showPicture treats as no picture.
std::string pictureOf(const engine::GameObject& object) {
    const auto* image = engine::requireComponent<engine::Image>(object);
    return image ? image->spritePath() : std::string();
}

void showPicture(engine::GameObject& object, const std::string& path) {
    auto* image = engine::requireComponent<engine::Image>(object);
    if (!image) return;
    // A hand shows nothing until food goes into it.
    if (path.empty()) {
        image->setSprite(std::shared_ptr<const engine::SpriteAsset>());
    } else {
        image->setSprite(path);
    }
}

// The plate or hand `object` refers to, if it refers to one.
TappableDish* dishOn(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* found = object.get();
    return found ? engine::requireComponent<TappableDish>(*found) : nullptr;
}

}  // namespace

// Looks for the item as an entry of its own, then as part of the last combination. With {"",
// "Meat", "TomatoMeat"}, "Meat" is found as an entry and "Tomato" inside the last one. A plate
// with no combinations holds nothing.
bool TappableDish::holdsItem(std::string_view item) const {
    if (std::find(lastLevelComboName.begin(), lastLevelComboName.end(), item) !=
        lastLevelComboName.end()) {
        return true;
    }
    return !lastLevelComboName.empty() && lastLevelComboName.back().find(item) != std::string::npos;
}

void TappableDish::onEnable() {
    // Runs each time the plate is shown, so whatever it holds at that moment becomes the state
    // ResetDish returns to. Food must be added after showing, not before.
    initialImage = pictureOf(gameObject());
    initialDish = dish;
    initialfoodStage = foodStage;
    initialLevelNumber = levelNumber;
    // Remembered when there; chef() asks for it again, loudly, on a tap.
    if (engine::GameObject* chef = world().findWithTag(game::mainCharacter::kTag)) {
        mainCharacter = chef->handle();
    }
    // A drink starts filling; other plates have no clock.
    if (engine::GameObject* clock = gameObject().find(CookingTimer::kClockName)) {
        clock->setActive(true);
    }
}

void TappableDish::start() {
    // A plate can be in a hand before its first start; recording again then would store the hand's
    // place as its counter spot.
    if (!initialParent) recordCounterSpot();
}

void TappableDish::recordCounterSpot() {
    initialPosition = transform().position();
    if (engine::GameObject* parent = gameObject().parent()) initialParent = parent->handle();
}

game::mainCharacter* TappableDish::chef() {
    return findChef(world(), mainCharacter);
}

void TappableDish::triggerFeedCustomers() {
    const CookingTimer* clock = CookingTimer::of(gameObject());  // a drink's; plates have none
    // Dropping the pending action keeps an earlier errand from running when the chef arrives at
    // the cup.
    if (clock && !clock->isDone && !isReadyToServe) {
        // A drink is taken only once it is full: the chef just goes to look.
        if (game::mainCharacter* cook = chef()) cook->TriggeringFunction = nullptr;
        triggerServing();
        return;
    }
    // No walk is needed here: the tap is left for update(), which throws the plate away on a quick
    // second one.
    if (isReadyToServe) {
        CheckTapped();
        return;
    }
    game::mainCharacter* cook = chef();
    if (!cook) return;
    // The target first, so an action left pending for another spot is dropped.
    giveChefErrand(*cook, chefTarget(gameObject(), invisiblePosition),
                   chefAction(handleAs<TappableDish>(), &TappableDish::moveDishInChefsHands));
    triggerServing();
}

void TappableDish::CheckTapped() {
    DishTapped = true;
}

void TappableDish::triggerServing() {
    if (game::mainCharacter* cook = chef()) {
        walkChefTo(*cook, chefTarget(gameObject(), invisiblePosition));
    }
}

void TappableDish::moveDishInChefsHands() {
    game::mainCharacter* cook = chef();
    if (!cook) return;
    engine::GameObject* hand = nullptr;
    // A hidden hand is a free one, and the first in the list wins. With none free the plate stays
    // where it is.
    for (const engine::Handle<engine::GameObject>& slot : cook->Hands) {
        if (slot && !slot->activeSelf()) {
            hand = slot.get();
            break;
        }
    }
    TappableDish* handDish = hand ? engine::requireComponent<TappableDish>(*hand) : nullptr;
    if (!handDish) return;  // both hands are full

    // Picked up in the frame it was shown, before its first start.
    if (!initialParent) recordCounterSpot();
    hand->setActive(true);
    // Its own placement is kept: a plate turns with the chef like the hands do, and comes
    // back to the counter unturned.
    gameObject().setParent(hand->parent(), false);
    transform().setPosition(hand->transform().position() + engine::Vec2{0.0f, kRaiseInHand});
    // Both links are needed: serving goes from hand to plate through DishOver, and a reset goes
    // from plate to hand through DishBeneath.
    handDish->hasDishOver = true;
    handDish->DishOver = gameObject().handle();
    isReadyToServe = true;
    DishBeneath = hand->handle();
}

// Called on the hand. The plate lying over it does the serving, since that plate has the dish and
// stage to compare.
void TappableDish::initiateFeedCustomer(engine::GameObject& Customer) {
    HoveredCustomer = Customer.handle();
    TappableDish* served = dishOn(DishOver);
    if (!served) served = this;  // the hand holds the food itself
    served->HoveredCustomer = Customer.handle();
    served->initiateFeedCustomerType();
}

void TappableDish::initiateFeedCustomerType() {
    if (initialDish.foodType == Dish::FoodType::CookieType) {
        FeedSmallOrderCustomer();
    } else {
        FeedCustomers();
    }
}

void TappableDish::FeedCustomers() {
    engine::GameObject* customer = HoveredCustomer.get();
    auto* controller = customer ? engine::requireComponent<PlayerController>(*customer) : nullptr;
    if (!controller) return;
    const engine::GameObject* banner = controller->_OrderBanner.get();
    if (!banner || !banner->activeSelf()) return;

    // Compares whole dish records, steps and coins included, not just names.
    const auto ordered =
        std::find(controller->randomDish.begin(), controller->randomDish.end(), dish);
    if (ordered == controller->randomDish.end()) return;
    const std::string shown = pictureOf(gameObject());
    // The ordered picture must equal both the plate's stage and the sprite it actually shows. The
    // return after the first match means one plate settles at most one order.
    for (const ItemStage& stage : controller->randomFoodStage) {
        if (stage.stageImage != foodStage.stageImage || stage.stageImage != shown) continue;
        controller->getDishPoints(foodStage, dish, gameObject());
        return;
    }
}

void TappableDish::FeedSmallOrderCustomer() {
    engine::GameObject* customer = HoveredCustomer.get();
    auto* controller = customer ? engine::requireComponent<PlayerController>(*customer) : nullptr;
    if (!controller) return;
    const engine::GameObject* banner = controller->smallOrderBanner.get();
    if (!banner || !banner->activeSelf()) return;
    // Stricter than a regular order: the whole stage must match, its comboName too.
    if (controller->smallDish != dish || controller->smallFoodStage != foodStage) return;
    controller->getSmallDishPoints(foodStage, dish, gameObject());
}

void TappableDish::update() {
    doubleTapD = false;
    if (!DishTapped) return;
    const double now = world().time().time();
    const double previous = _doubleTapTimeD;
    // Each marked tap is compared with the time stored by the one before. With 0 stored, a tap at
    // 10.0 s is past 0.5 and counts as lone; one at 10.3 s is before 10.5 and makes a double tap.
    if (now < previous + kDoubleTapSeconds) {
        doubleTapD = true;
    } else if (now > previous + kDoubleTapSeconds) {
        DishTapped = false;  // a lone tap
    }
    _doubleTapTimeD = static_cast<float>(now);
    if (!doubleTapD || !isReadyToServe) return;

    // Resetting starts at the plate, because a plate's reset also resets the hand beneath it,
    // while a hand's reset leaves the plate over it alone.
    TappableDish* thrown = dishOn(DishOver);
    (thrown ? *thrown : *this).ResetDish();
    GlobalFunctions::playEffect(world(), kRecycleBinSound);
    doubleTapD = false;
    DishTapped = false;
    if (game::mainCharacter* cook = chef()) cook->SetCharacterAnimation();
    // A step that teaches throwing a plate away waits for this double tap.
    auto* guided = gameObject().getComponent<TutorialClick>();
    if (guided && guided->enabled() && guided->DoubleTap && TutorialController::running()) {
        guided->DoubleTapActivated = true;
        guided->ShowHideTutorial();
    }
}

void TappableDish::ResetDish() {
    // Must run before DishBeneath is cleared below. The parent is restored before the position, so
    // that the plate ends at its recorded world position.
    if (TappableDish* hand = dishOn(DishBeneath)) {
        if (engine::GameObject* counter = initialParent.get()) {
            gameObject().setParent(counter, false);
        }
        transform().setPosition(initialPosition);
        hand->ResetDish();
    }
    HoveredCustomer = {};
    // These fields are restored before the plate can be shown again, because onEnable would
    // otherwise record the used plate as its first state.
    levelNumber = initialLevelNumber;
    showPicture(gameObject(), initialImage);
    dish = initialDish;
    foodStage = initialfoodStage;
    lastLevelComboName.clear();
    customerFound = false;
    isReadyToServe = false;
    hasDishOver = false;
    DishOver = {};
    DishBeneath = {};
    gameObject().setActive(false);

    switch (initialDish.foodType) {
        case Dish::FoodType::CookieType:
            gameObject().setActive(true);
            break;
        case Dish::FoodType::Drink:
            refill();
            break;
        default:
            break;
    }
}

void TappableDish::refill() {
    CookingTimer* clock = engine::require<CookingTimer>(gameObject(), CookingTimer::kClockName);
    // A cup without a clock still comes back into view.
    if (clock) clock->ResetTimer();
    gameObject().setActive(true);  // records its state again and shows its clock
    if (clock) {
        clock->gameObject().setActive(true);
        clock->ResetTimer();
    }
    restartAnimation(gameObject());
}

}  // namespace game
