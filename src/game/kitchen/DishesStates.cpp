/*
 * Turns the saved progress into the kitchen the player sees. The start step reads the level and
 * the restaurant, then hands over to one set-up method per restaurant, which works through the
 * handles filled in for that kitchen. Two gates decide what appears: the level is compared with
 * unlock constants, and saved upgrade counts say how many objects of a group to open, counted from
 * the front of its list. Some groups sit behind both gates. Objects are switched on but never off,
 * padlocks excepted, so a second run would not take back what an earlier one showed.
 */
#include "game/kitchen/DishesStates.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/kitchen/UnlockItem.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoreKeys.h"

namespace game {
namespace {

using GC = GameConstant;

void unlock(engine::GameObject& object) {
    // Cups have no marker: nothing else keeps them from use.
    if (auto* marker = object.getComponent<UnlockItem>()) marker->Unlocked = true;
}

}  // namespace

void DishesStates::start() {
    // Must be set before the switch, because offers() compares every unlock level with this field.
    currentLevel = LevelsSet::getCurrentLevelRestaurant(world());
    switch (LevelsSet::getCurrentRestaurant(world())) {
        case 1:
            setUpRestaurant1();
            break;
        case 2:
            setUpRestaurant2();
            break;
        case 3:
            setUpRestaurant3();
            break;
        case 4:
            setUpRestaurant4();
            break;
        // A restaurant number outside 1 to 4 leaves the scene exactly as it was loaded.
        default:
            break;
    }
}

// The result lies between 0 and `available`, which lets the callers index their lists up to it
// without a check of their own.
int DishesStates::upgradeLevel(const char* key, std::size_t available) const {
    const engine::PreferenceStore* store = world().preferences();
    // With no preference store the level counts as 0, so nothing in the group is shown or
    // unlocked.
    const int level = store ? store->getInt(key) : 0;
    // This test has to come before the cast below: -1 turned into a size_t would be a huge number
    // and would open the whole group.
    if (level < 0) return 0;
    // A save from a bigger kitchen, or a scene short of slots: use what there is.
    if (static_cast<std::size_t>(level) > available) {
        // For example, a saved 5 with 3 pans in the list is logged and then treated as 3.
        engine::log().error("DishesStates: " + std::string(key) + " is " + std::to_string(level) +
                            " but the kitchen has " + std::to_string(available));
        return static_cast<int>(available);
    }
    return level;
}

// With a level of 2 and three pans, pans 0 and 1 are shown and unlocked and padlocks 0 and 1
// hidden, while pan 2 and its padlock stay as the scene has them. Padlocks pair with pans by
// index, so both lists must be kept in the same order.
void DishesStates::upgradeGroup(const Objects& objects, const char* key, const Objects* lockers) {
    const int level = upgradeLevel(key, objects.size());
    for (int i = 0; i < level; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (engine::GameObject* object = objects[index].get()) {
            object->setActive(true);
            unlock(*object);
        }
        // The level was limited by the number of objects, not of padlocks, so a shorter padlock
        // list needs its own bound. An empty object handle does not stop its padlock from being
        // hidden.
        if (lockers && index < lockers->size()) {
            if (engine::GameObject* locker = (*lockers)[index].get()) locker->setActive(false);
        }
    }
}

// Sets the marker without activating the object, unlike upgradeGroup.
void DishesStates::unlockOnly(const Objects& objects, const char* key) {
    const int level = upgradeLevel(key, objects.size());
    for (int i = 0; i < level; ++i) {
        if (engine::GameObject* object = objects[static_cast<std::size_t>(i)].get())
            unlock(*object);
    }
}

void DishesStates::show(const Object& object) {
    if (engine::GameObject* o = object.get()) o->setActive(true);
}

void DishesStates::showFrom(const Object& object, int fromLevel) const {
    if (offers(fromLevel)) show(object);
}

void DishesStates::setUpRestaurant1() {
    upgradeGroup(Coke, keys::cokeMachineUpgrade);
    upgradeGroup(BurgerPans, keys::burgerPanUpgrade, &BurgerPanLockers);
    // The pans are inside the level test as well, so a saved hot dog pan upgrade shows nothing
    // until the level offers hot dogs.
    if (offers(GC::hotdogUnlockLevel)) {
        show(HotDogBunTap);
        show(HotDogSausageTap);
        upgradeGroup(HotDogPans, keys::hotdogPanUpgrade, &HotDogPanLockers);
    }
    if (offers(GC::friesUnlockLevel)) {
        show(FriedTap);
        unlockOnly(Fries, keys::fryUpgrade);
    }
    showFrom(Tomato, GC::tomatoUnlockLevel);
    showFrom(Ketchup, GC::mustardAndKetchupUnlockLevel);
    showFrom(Mustard, GC::mustardAndKetchupUnlockLevel);
    showFrom(Salad, GC::lettuceUnlockLevel);
    showFrom(Cookie, GC::cookiesUnlockLevel);
}

void DishesStates::setUpRestaurant2() {
    upgradeGroup(Coffee, keys::coffeeMachineUpgrade);
    upgradeGroup(PastaPans, keys::pastaPanUpgrade, &PastaPanLockers);
    if (offers(GC::salmonUnlockLevel)) {
        show(SalmonMeatTap);
        upgradeGroup(SalmonPans, keys::salmonPanUpgrade, &SalmonPanLockers);
    }
    if (offers(GC::soupUnlockLevel)) {
        show(SoupTap);
        unlockOnly(SmallSoup, keys::soupUpgrade);
    }
    showFrom(Cheese, GC::cheeseUnlockLevel);
    showFrom(Chilli, GC::chilliUnlockLevel);
    showFrom(Herbs, GC::herbsUnlockLevel);
    showFrom(CookieCake, GC::cookieCakeUnlockLevel);
    showFrom(Lemon, GC::lemonUnlockLevel);
    showFrom(Mayo, GC::mayoUnlockLevel);
}

void DishesStates::setUpRestaurant3() {
    upgradeGroup(Tea, keys::teaUpgrade);
    upgradeGroup(SpringRollsPans, keys::springRollsPanUpgrade, &SpringRollsPanLockers);
    if (offers(GC::chickenWingsUnlockLevel)) {
        show(ChickenWingsTap);
        upgradeGroup(ChickenWingsPans, keys::chickenWingsPanUpgrade, &ChickenWingsPanLockers);
    }
    if (offers(GC::shrimpsUnlockLevel)) {
        show(ShrimpsTap);
        upgradeGroup(ShrimpsPans, keys::shrimpsPanUpgrade, &ShrimpsPanLockers);
    }
    if (offers(GC::chineseSoupUnlockLevel)) {
        show(ChineseSoupTap);
        unlockOnly(SmallChineseSoup, keys::chineseSoupUpgrade);
    }
    showFrom(Rice, GC::riceUnlockLevel);
    showFrom(Broccoli, GC::broccoliUnlockLevel);
    showFrom(SoySauce, GC::soySauceUnlockLevel);
    showFrom(ChineseCookieCake, GC::chineseCookieCakeUnlockLevel);
    showFrom(TomatoSauce, GC::tomatoSauceUnlockLevel);
    showFrom(ChineseMayo, GC::chineseMayoUnlockLevel);
}

void DishesStates::setUpRestaurant4() {
    show(ShakeBlender);  // every level
    upgradeGroup(Shake, keys::shakesMachineUpgrade);
    showFrom(CreamBlenderTap, GC::creamUnlockLevel);
    // No level test here: these pans depend on the upgrade count alone, whereas the round ones
    // below also wait for their unlock level.
    upgradeGroup(RectangledWafflesPans, keys::rectangleWaffleGrillPanUpgrade,
                 &RectangledWafflesPanLockers);
    if (offers(GC::roundWaffleUnlockLevel)) {
        show(RoundWafflesTap);
        upgradeGroup(RoundWafflesPans, keys::roundWaffleGrillPanUpgrade, &RoundWafflesPanLockers);
    }
    showFrom(Honey, GC::honeyUnlockLevel);
    showFrom(TubeCream, GC::tubeCreamUnlockLevel);
    showFrom(Raspberry, GC::raspberryUnlockLevel);
    showFrom(AustralianCookieCake, GC::australianCookieCakeUnlockLevel);
    showFrom(Blueberry, GC::blueberryUnlockLevel);
    showFrom(Strawberry, GC::strawberryUnlockLevel);
}

}  // namespace game
