/*
 * Lays out the first kitchen by passing station descriptions to the KitchenBuilder and storing
 * returned parts in DishesStates. Food goes from a station to a group of plates, so a plate group
 * is built before the grill, fryer or topping that names it as its target. The back parent takes
 * the machines and grills, the front parent the plates and toppings. The fryer and the two hot-dog
 * groups go through hiddenUntilOffered.
 */
#include "game/scenes/restaurant/KitchenBuilder.h"
#include "game/scenes/restaurant/Kitchens.h"

namespace game::restaurant {
namespace {

// Ten narrower than the 154 step of the plates, so neighbours keep a gap of 10.
constexpr engine::Vec2 kPlate{144, 101};
constexpr engine::Vec2 kHotDogPan{144, 80};

}  // namespace

// The diner: drinks on the left, the burger grill, the fryer, the hot-dog grill on the right;
// plates and toppings on the shelf in front of what goes on them.
void buildKitchen1(KitchenBuilder& k) {
    // A reference, so the assignments below land in the builder's own record.
    DishesStates& states = k.states();
    engine::GameObject& back = k.back();
    engine::GameObject& front = k.front();

    // Plates first: the stations name them as where their food goes.
    engine::GameObject& burgerPlates = k.plates(
        front, {.group = "BurgerPlates",
                .plate = "BurgerPlate",
                .dish = "burgerDish",
                .sprite = k.food("BurgerBun"),
                .spots = {.firstX = 357, .stepX = 154, .size = kPlate, .footY = kShelfFootY}});
    // The cartons form a group of their own because the fryer's portions go to them, not to the
    // burger plates.
    engine::GameObject& friesCartons = k.plates(
        front,
        {.group = "FriesCartons",
         .plate = "FriesCarton",
         .dish = "FryDish",
         .sprite = k.food("FriesEmpty"),
         .spots = {.firstX = 1021, .stepX = 92, .size = sizes::kStand, .footY = kShelfFootY}});
    // Tray and plates share this group, so hiding it takes both away at once.
    engine::GameObject& hotDogTap = k.group(front, "HotDogBunTap");
    k.decor(hotDogTap, "BunTray", k.art("hotdog_bun_tray"), onShelf(1304.5f, {119, 77}));
    // The count is given here, unlike for the other plate groups: two plates, at 1446 and 1600,
    // ahead of the bottles at 1706.5 and 1765.5.
    engine::GameObject& hotDogPlates = k.plates(
        hotDogTap,
        {.group = "HotDogPlates",
         .plate = "HotDogPlate",
         .dish = "hotdogDish",
         .sprite = k.food("HotDogBun"),
         .spots = {
             .firstX = 1446, .stepX = 154, .size = kPlate, .footY = kShelfFootY, .count = 2}});
    states.HotDogBunTap = KitchenBuilder::hiddenUntilOffered(hotDogTap);

    states.Coke = k.drinkMachine(
        back, {.machine = "ColaMachine",
               .sprite = k.art("cola_machine"),
               .spot = onWorktop(116, sizes::kMachine),
               .cup = "ColaCup",
               .dish = "ColaDish",
               .emptyCup = k.food("ColaEmpty"),
               .fullCup = k.food("Cola"),
               // The first cup clear of the canvas's left edge: the safe area of every screen.
               .cups = {.firstX = 56, .stepX = 80, .size = sizes::kCup, .footY = kCupFootY},
               .seconds = 4.0f,
               .poursOnce = true});

    // This grill is not put through hiddenUntilOffered and its return value is dropped; only its
    // pans and lockers are tied to the states, through the last two arguments. Its food names no
    // dish, as the burger plates already do.
    k.grill(back,
            {.station = "BurgerStation",
             .sprite = k.art("patty_box"),
             .spot = onWorktop(298, sizes::kBox),
             .pan = "BurgerPan",
             .panSprite = k.art("burger_pan"),
             .pans = {.firstX = 448, .stepX = 154, .size = sizes::kPan},
             .food = {.item = "Meat",
                      .raw = k.art("Meat_raw"),
                      .cooked = k.art("Meat_cooked"),
                      .size = {84, 49},
                      .offsetPx = {0, -8},
                      .seconds = 7.0f}},
            burgerPlates, states.BurgerPans, &states.BurgerPanLockers);

    // Portions are 90 wide on a step of 100, so they stand 10 apart.
    states.FriedTap = KitchenBuilder::hiddenUntilOffered(
        k.batch(back,
                {.station = "FriedTap",
                 .sprite = k.art("fryer"),
                 .spot = onWorktop(918, {160, 152}),
                 .seconds = 6.0f,
                 .portions = {.firstX = 1053, .stepX = 100, .size = {90, 66}},
                 .portion = "Fries",
                 .portionSprite = k.art("Fries_cooked"),
                 .portionSeconds = 12.0f},
                friesCartons, states.Fries));

    // The sausage grill and the bun group are hidden separately and have their own entries in the
    // states, so showing one does not show the other.
    states.HotDogSausageTap = KitchenBuilder::hiddenUntilOffered(
        k.grill(back,
                {.station = "HotDogSausageTap",
                 .sprite = k.art("sausage_box"),
                 .spot = onWorktop(1376, sizes::kBox),
                 .pan = "HotDogPan",
                 .panSprite = k.art("hotdog_pan"),
                 .pans = {.firstX = 1526, .stepX = 154, .size = kHotDogPan},
                 .food = {.item = "Sausage",
                          .raw = k.art("Sausage_raw"),
                          .cooked = k.art("Sausage_cooked"),
                          .size = {94, 36},
                          .offsetPx = {0, -10},
                          .seconds = 6.0f}},
                hotDogPlates, states.HotDogPans, &states.HotDogPanLockers));

    // Toppings, each before the plates it goes on.
    states.Tomato = k.ingredient(
        front,
        {.item = "Tomato", .sprite = k.art("tomato_bowl"), .spot = onShelf(803, sizes::kBowl)},
        burgerPlates);
    states.Salad = k.ingredient(
        front, {.item = "Salad", .sprite = k.art("salad_bowl"), .spot = onShelf(925, sizes::kBowl)},
        burgerPlates);
    // Parented to front rather than to hotDogTap, so hiding that group does not touch the two
    // bottles.
    states.Ketchup = k.ingredient(front,
                                  {.item = "Ketchup",
                                   .sprite = k.art("ketchup_bottle"),
                                   .spot = onShelf(1706.5f, sizes::kBottle)},
                                  hotDogPlates);
    states.Mustard = k.ingredient(front,
                                  {.item = "Mustard",
                                   .sprite = k.art("mustard_bottle"),
                                   .spot = onShelf(1765.5f, sizes::kBottle)},
                                  hotDogPlates);
    // The stand is given neither a parent nor a spot here, just the item and dish names.
    states.Cookie = k.cookieStand("Cookie", "CookieDish");
}

}  // namespace game::restaurant
