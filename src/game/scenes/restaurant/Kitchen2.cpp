/*
 * Lays out the second kitchen with the same builder, but with the chef's hands as the target of
 * pans, soup and toppings. With no plate groups to name the dish, the food descriptions carry the
 * dish name themselves. The hands are fetched before any station is built, so no station has to
 * wait for another to supply its target. Soup and salmon go through hiddenUntilOffered.
 */
#include "game/scenes/restaurant/KitchenBuilder.h"
#include "game/scenes/restaurant/Kitchens.h"

namespace game::restaurant {

// The bistro: pasta and salmon go straight from the pans into the chef's hands, the toppings
// go on what the chef holds; coffee and the cookie cake wait on the counter.
void buildKitchen2(KitchenBuilder& k) {
    DishesStates& states = k.states();
    // Target of the grill, batch and ingredient calls below; the coffee machine and the cookie
    // cake take none.
    engine::GameObject& hands = k.hands();
    engine::GameObject& back = k.back();
    engine::GameObject& front = k.front();

    // Fields left out of such a description keep their defaults, here poursOnce, which the first
    // kitchen sets. Those given must stay in the struct's declaration order.
    states.Coffee = k.drinkMachine(
        back, {.machine = "CoffeeMachine",
               .sprite = k.art("coffee_machine"),
               .spot = onWorktop(136, sizes::kMachine),
               .cup = "CoffeeCup",
               .dish = "CoffeeDish",
               .emptyCup = k.food("CoffeeEmpty"),
               .fullCup = k.food("Coffee"),
               .cups = {.firstX = 46, .stepX = 90, .size = sizes::kCup, .footY = kCupFootY},
               .seconds = 5.0f});

    // Starting at 488 with a step of 154, the next pans come at 642 and 796, short of the soup pot
    // at 953.
    k.grill(back,
            {.station = "PastaStation",
             .sprite = k.art("pasta_box"),
             .spot = onWorktop(338, sizes::kBox),
             .pan = "PastaPan",
             .panSprite = k.art("pasta_pan"),
             .pans = {.firstX = 488, .stepX = 154, .size = sizes::kPan},
             .food = {.item = "Pasta",
                      .raw = k.art("Pasta_raw"),
                      .cooked = k.art("Pasta_cooked"),
                      .size = {96, 56},
                      .offsetPx = {0, -15},
                      .seconds = 7.0f,
                      .dish = "pastaDish"}},
            hands, states.PastaPans, &states.PastaPanLockers);

    // The portion picture comes from k.food here, while the fries of the first kitchen take theirs
    // from k.art.
    states.SoupTap = KitchenBuilder::hiddenUntilOffered(
        k.batch(back,
                {.station = "SoupTap",
                 .sprite = k.art("soup_pot"),
                 .spot = onWorktop(953, {150, 140}),
                 .seconds = 6.0f,
                 .portions = {.firstX = 1077, .stepX = 90, .size = {100, 70}},
                 .portion = "Soup",
                 .portionSprite = k.food("Soup"),
                 .portionSeconds = 12.0f,
                 .dish = "SoupDish"},
                hands, states.SmallSoup));

    // The dish is called fishDish while the station, pans and item say Salmon, so a rename has to
    // cover both words.
    states.SalmonMeatTap = KitchenBuilder::hiddenUntilOffered(
        k.grill(back,
                {.station = "SalmonMeatTap",
                 .sprite = k.art("salmon_box"),
                 .spot = onWorktop(1374, sizes::kBox),
                 .pan = "SalmonPan",
                 .panSprite = k.art("salmon_pan"),
                 .pans = {.firstX = 1524, .stepX = 154, .size = sizes::kPan},
                 .food = {.item = "Salmon",
                          .raw = k.art("Salmon_raw"),
                          .cooked = k.art("Salmon_cooked"),
                          .size = {96, 56},
                          .offsetPx = {0, -10},
                          .seconds = 8.0f,
                          .dish = "fishDish"}},
                hands, states.SalmonPans, &states.SalmonPanLockers));

    states.Cheese = k.ingredient(
        front,
        {.item = "Cheese", .sprite = k.art("cheese_block"), .spot = onShelf(460, sizes::kBowl)},
        hands);
    states.Herbs = k.ingredient(
        front, {.item = "Herbs", .sprite = k.art("herbs_pot"), .spot = onShelf(640, sizes::kBowl)},
        hands);
    states.Mayo = k.ingredient(
        front,
        {.item = "Mayo", .sprite = k.art("mayo_bottle"), .spot = onShelf(800, sizes::kBottle)},
        hands);
    states.Chilli = k.ingredient(
        front,
        {.item = "Chilli", .sprite = k.art("chilli_bowl"), .spot = onShelf(960, sizes::kBowl)},
        hands);
    // Stands well apart from the other toppings, near the salmon pans that start at 1524.
    states.Lemon = k.ingredient(
        front,
        {.item = "Lemon", .sprite = k.art("lemon_bowl"), .spot = onShelf(1560, sizes::kBowl)},
        hands);
    states.CookieCake = k.cookieStand("CookieCake", "CookieCakeDish");
}

}  // namespace game::restaurant
