#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// At level start, shows the kitchen the level has unlocked: the stations and ingredients the
// current level offers, and as many machines and pans as the kitchen upgrades allow (their
// padlocks go). Nothing is ever hidden by level: what the level does not offer stays as the
// scene has it.
class DishesStates : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Objects = std::vector<Object>;

    int currentLevel = 1;  // the level being played

    // Restaurant 1.
    Objects Coke, BurgerPans, BurgerPanLockers, HotDogPans, HotDogPanLockers, Fries;
    Object HotDogBunTap, HotDogSausageTap, FriedTap, Tomato, Ketchup, Mustard, Salad, Cookie;
    // Restaurant 2.
    Objects Coffee, PastaPans, PastaPanLockers, SalmonPans, SalmonPanLockers, SmallSoup;
    Object SalmonMeatTap, SoupTap, Cheese, Chilli, Herbs, CookieCake, Lemon, Mayo;
    // Restaurant 3.
    Objects Tea, SpringRollsPans, SpringRollsPanLockers, ChickenWingsPans, ChickenWingsPanLockers,
        ShrimpsPans, ShrimpsPanLockers, SmallChineseSoup;
    Object ChickenWingsTap, ShrimpsTap, ChineseSoupTap, Rice, Broccoli, SoySauce, ChineseCookieCake,
        TomatoSauce, ChineseMayo;
    // Restaurant 4.
    Objects Shake, RectangledWafflesPans, RectangledWafflesPanLockers, RoundWafflesPans,
        RoundWafflesPanLockers;
    Object ShakeBlender, CreamBlenderTap, RoundWafflesTap, Honey, TubeCream, Raspberry,
        AustralianCookieCake, Blueberry, Strawberry;

protected:
    void start() override;

private:
    void setUpRestaurant1();
    void setUpRestaurant2();
    void setUpRestaurant3();
    void setUpRestaurant4();
    // Objects 0 to level - 1 shown and unlocked; for pans their padlocks hidden.
    void upgradeGroup(const Objects& objects, const char* key, const Objects* lockers = nullptr);
    // Objects 0 to level - 1 unlocked but left hidden: they appear when cooked.
    void unlockOnly(const Objects& objects, const char* key);
    // Shown from `fromLevel` on.
    bool offers(int fromLevel) const { return currentLevel >= fromLevel; }
    void showFrom(const Object& object, int fromLevel) const;
    static void show(const Object& object);
    int upgradeLevel(const char* key, std::size_t available) const;
};

}  // namespace game
