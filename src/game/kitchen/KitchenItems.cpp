/*
 * Holds a fixed table of the items of each restaurant, each paired with a level number, and hands
 * out the list for one restaurant. The numbers come from the same GameConstant values that
 * DishesStates compares with the current level, so changing a constant moves both together.
 */
#include "game/kitchen/KitchenItems.h"

#include <array>

#include "game/core/GameConstant.h"

namespace game {
namespace {

using GC = GameConstant;

constexpr int kAlways = 1;  // the pans and machines every level of the restaurant has

}  // namespace

// Returns a reference to a function-local static, built on the first call and kept until the
// program ends, so callers may hold on to it.
const std::vector<KitchenItem>& kitchenItemsOf(int restaurant) {
    // The position in the array is the restaurant number less one, so the lists must stay in
    // restaurant order. Raising RestaurantsNumber without adding a list still compiles and leaves
    // the new restaurant with an empty one.
    static const std::array<std::vector<KitchenItem>, GC::RestaurantsNumber> kItems{{
        {
            {"Meat", kAlways},
            {"Sausage", GC::hotdogUnlockLevel},
            {"Fries", GC::friesUnlockLevel},
            {"Ketchup", GC::mustardAndKetchupUnlockLevel},
            {"Mustard", GC::mustardAndKetchupUnlockLevel},
            {"Tomato", GC::tomatoUnlockLevel},
            {"Salad", GC::lettuceUnlockLevel},
            {"ColaDish", kAlways},
            {"CookieDish", GC::cookiesUnlockLevel},
        },
        {
            {"Pasta", kAlways},
            {"Salmon", GC::salmonUnlockLevel},
            {"Soup", GC::soupUnlockLevel},
            {"Cheese", GC::cheeseUnlockLevel},
            {"Lemon", GC::lemonUnlockLevel},
            {"Herbs", GC::herbsUnlockLevel},
            {"Mayo", GC::mayoUnlockLevel},
            {"Chilli", GC::chilliUnlockLevel},
            {"CoffeeDish", kAlways},
            {"CookieCakeDish", GC::cookieCakeUnlockLevel},
        },
        {
            {"SpringRolls", kAlways},
            {"ChickenWings", GC::chickenWingsUnlockLevel},
            {"Shrimps", GC::shrimpsUnlockLevel},
            {"ChineseSoup", GC::chineseSoupUnlockLevel},
            {"Rice", GC::riceUnlockLevel},
            {"TomatoSauce", GC::tomatoSauceUnlockLevel},
            {"ChineseMayo", GC::chineseMayoUnlockLevel},
            {"SoySauce", GC::soySauceUnlockLevel},
            {"Broccoli", GC::broccoliUnlockLevel},
            {"ChineseTeaDish", kAlways},
            {"ChineseCookieCakeDish", GC::chineseCookieCakeUnlockLevel},
        },
        {
            {"SquareWaffle", kAlways},
            {"RoundWaffle", GC::roundWaffleUnlockLevel},
            {"Shake", kAlways},
            {"Strawberry", GC::strawberryUnlockLevel},
            {"Honey", GC::honeyUnlockLevel},
            {"WhippedCream", GC::creamUnlockLevel},
            {"TubeCream", GC::tubeCreamUnlockLevel},
            {"Blueberry", GC::blueberryUnlockLevel},
            {"Raspberry", GC::raspberryUnlockLevel},
            {"AustralianCookieCakeDish", GC::australianCookieCakeUnlockLevel},
        },
    }};
    static const std::vector<KitchenItem> kNone;
    // The range is checked before the subtraction, since restaurant 0 would otherwise become -1
    // and, once cast, an index far beyond the array. Such numbers get the empty list rather than
    // an error.
    if (restaurant < 1 || restaurant > GC::RestaurantsNumber) return kNone;
    // Restaurant 3, for example, reads index 2, the list that begins with "SpringRolls".
    return kItems[static_cast<std::size_t>(restaurant - 1)];
}

}  // namespace game
