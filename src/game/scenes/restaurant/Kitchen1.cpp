#include "engine/core/World.h"
#include "game/scenes/restaurant/KitchenBuilder.h"
#include "game/scenes/restaurant/Kitchens.h"

namespace game::restaurant {
namespace {

using engine::Vec2;

constexpr const char* kArt = "Graphics/Kitchen/Restaurant1/";
constexpr const char* kFood = "Graphics/Food/Restaurant1/";
constexpr float kBack = KitchenBuilder::kWorktopFootY;
constexpr float kFront = KitchenBuilder::kShelfFootY;
constexpr Vec2 kPlate{144, 101};
constexpr Vec2 kBowl{112, 75};
constexpr Vec2 kBottle{49, 105};
constexpr Vec2 kPan{144, 96};
constexpr Vec2 kHotDogPan{144, 80};
constexpr Vec2 kBox{136, 88};

std::string art(const char* name) {
    return std::string(kArt) + name;
}
std::string food(const char* name) {
    return std::string(kFood) + name;
}

}  // namespace

// The diner: drinks on the left, the burger grill, the fryer, the hot-dog grill on the right;
// plates and toppings on the shelf in front of what goes on them.
void buildKitchen1(KitchenBuilder& k) {
    DishesStates& states = k.states();
    engine::GameObject& back = k.group(k.root(), "Back");
    k.decor(k.root(), "Shelf", "Graphics/Restaurants/Restaurant1/Shelf",
            {{960, 1070}, {1920, 130}});
    engine::GameObject& front = k.group(k.root(), "Front");

    // Plates first: the stations name them as where their food goes. Cooked food only goes
    // on a plate that is not out yet, so the plates wait hidden.
    engine::GameObject& burgerPlates = k.group(front, "BurgerPlates");
    for (int i = 0; i < 3; ++i) {
        k.plate(burgerPlates, "BurgerPlate" + std::to_string(i + 1), "burgerDish",
                food("BurgerBun"), {{360.0f + 145.0f * static_cast<float>(i), kFront}, kPlate})
            .gameObject()
            .setActive(false);  // a plate comes out with the patty put on it
    }
    engine::GameObject& friesCartons = k.group(front, "FriesCartons");
    for (int i = 0; i < 3; ++i) {
        k.plate(friesCartons, "FriesCarton" + std::to_string(i + 1), "FryDish", food("FriesEmpty"),
                {{1010.0f + 100.0f * static_cast<float>(i), kFront}, {120, 84}})
            .gameObject()
            .setActive(false);  // a carton comes out with the fries put in it
    }
    engine::GameObject& hotDogTap = k.group(front, "HotDogBunTap");
    k.decor(hotDogTap, "BunTray", art("hotdog_bun_tray"), {{1330, kFront}, {119, 77}});
    engine::GameObject& hotDogPlates = k.group(hotDogTap, "HotDogPlates");
    for (int i = 0; i < 2; ++i) {
        k.plate(hotDogPlates, "HotDogPlate" + std::to_string(i + 1), "hotdogDish",
                food("HotDogBun"), {{1460.0f + 135.0f * static_cast<float>(i), kFront}, kPlate})
            .gameObject()
            .setActive(false);
    }
    hotDogTap.setActive(false);
    states.HotDogBunTap = hotDogTap.handle();

    // Drinks: the fountain with a cup for each machine upgrade.
    k.decor(back, "ColaMachine", art("cola_machine"), {{115, kBack}, {152, 216}});
    for (int i = 0; i < 3; ++i) {
        states.Coke.push_back(k.drinkCup(back, "ColaCup" + std::to_string(i + 1), "ColaDish",
                                         food("ColaEmpty"), food("Cola"),
                                         {{70.0f + 45.0f * static_cast<float>(i), 800}, {110, 77}},
                                         4.0f)
                                  .gameObject()
                                  .handle());
    }

    KitchenBuilder::Grill burgers{
        "BurgerStation",
        art("patty_box"),
        {{290, kBack}, kBox},
        "BurgerPan",
        art("burger_pan"),
        art("pan_locker"),
        {},
        {"Meat", art("Meat_raw"), art("Meat_cooked"), {84, 49}, {0, -8}, 7.0f}};
    for (float x : {440.0f, 590.0f, 740.0f}) burgers.pans.push_back({{x, kBack}, kPan});
    k.grill(back, burgers, burgerPlates, states.BurgerPans, states.BurgerPanLockers);

    KitchenBuilder::Batch fries{
        "FriedTap",
        art("fryer"),
        {{905, kBack}, {160, 152}},
        6.0f,
        {},
        {"Fries", art("Fries_cooked"), art("Fries_cooked"), {90, 66}, {}, 12.0f, true}};
    for (float x : {1035.0f, 1130.0f, 1225.0f}) fries.portions.push_back({{x, kBack}, {90, 66}});
    engine::GameObject& fryer = k.batch(back, fries, friesCartons, states.Fries).gameObject();
    fryer.setActive(false);
    states.FriedTap = fryer.handle();

    KitchenBuilder::Grill hotDogs{
        "HotDogSausageTap",
        art("sausage_box"),
        {{1350, kBack}, kBox},
        "HotDogPan",
        art("hotdog_pan"),
        art("pan_locker"),
        {},
        {"Sausage", art("Sausage_raw"), art("Sausage_cooked"), {94, 36}, {0, -10}, 6.0f}};
    for (float x : {1495.0f, 1645.0f, 1795.0f}) hotDogs.pans.push_back({{x, kBack}, kHotDogPan});
    engine::GameObject& sausages =
        k.grill(back, hotDogs, hotDogPlates, states.HotDogPans, states.HotDogPanLockers)
            .gameObject();
    sausages.setActive(false);
    states.HotDogSausageTap = sausages.handle();

    // Toppings, each before the plates it goes on.
    states.Tomato =
        k.ingredient(front, "Tomato", art("tomato_bowl"), {{790, kFront}, kBowl}, burgerPlates)
            .gameObject()
            .handle();
    states.Salad =
        k.ingredient(front, "Salad", art("salad_bowl"), {{905, kFront}, kBowl}, burgerPlates)
            .gameObject()
            .handle();
    states.Ketchup = k.ingredient(front, "Ketchup", art("ketchup_bottle"),
                                  {{1700, kFront}, kBottle}, hotDogPlates)
                         .gameObject()
                         .handle();
    states.Mustard = k.ingredient(front, "Mustard", art("mustard_bottle"),
                                  {{1755, kFront}, kBottle}, hotDogPlates)
                         .gameObject()
                         .handle();
    engine::GameObject& cookie = k.singleDishPlate(front, "Cookie", "CookieDish", food("Cookie"),
                                                   {{1850, kFront}, {120, 84}})
                                     .gameObject();
    cookie.setActive(false);
    states.Cookie = cookie.handle();
}

}  // namespace game::restaurant
