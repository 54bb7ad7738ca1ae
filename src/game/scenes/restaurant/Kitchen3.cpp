/*
 * Builds one restaurant's kitchen out of KitchenBuilder pieces: cooking stations and a drink
 * machine on the worktop, a soup pot, ingredients and a cookie stand on the shelf. The function
 * works through fixed positions and leaves handles in the builder's DishesStates, through which
 * the placed objects can later be shown or unlocked. The grills, the soup pot and the ingredients
 * all get the chef's hands as their plate group, so the chef has to exist first. Lists of pans,
 * cups and portions are filled from left to right.
 */
#include "game/scenes/restaurant/KitchenBuilder.h"
#include "game/scenes/restaurant/Kitchens.h"

namespace game::restaurant {
namespace {

constexpr engine::Vec2 kWokBox{120, 78};
constexpr engine::Vec2 kWok{126, 84};
constexpr engine::Vec2 kWokFood{84, 50};
// Measured from the pan's centre with y pointing down, so the food sits a little above it: a wok
// 84 high with its foot at 815 has its centre at 773 and its food at 761.
constexpr engine::Vec2 kOnTheWok{0, -12};

}  // namespace

// The Chinese kitchen: three woks along the worktop, the soup pot and the sauces on the shelf;
// everything hot goes straight into the chef's hands and the sauces on top of it.
void buildKitchen3(KitchenBuilder& k) {
    DishesStates& states = k.states();
    // Throws std::logic_error when the chef has not been built, before this layout places any
    // station.
    engine::GameObject& hands = k.hands();
    engine::GameObject& back = k.back();
    engine::GameObject& front = k.front();

    // The returned station is dropped and not hidden, so this box is there from the start while
    // its pans still wait to be unlocked. Row's default count of three puts the pans at 206, 343
    // and 480; at 126 wide they leave 11 pixels between neighbours.
    k.grill(back,
            {.station = "SpringRollsStation",
             .sprite = k.art("spring_rolls_box"),
             .spot = onWorktop(72, kWokBox),
             .pan = "SpringRollsPan",
             .panSprite = k.art("wok_pan"),
             .pans = {.firstX = 206, .stepX = 137, .size = kWok},
             .food = {.item = "SpringRolls",
                      .raw = k.art("SpringRolls_raw"),
                      .cooked = k.art("SpringRolls_cooked"),
                      .size = kWokFood,
                      .offsetPx = kOnTheWok,
                      .seconds = 7.0f,
                      .dish = "SpringRollsDish"}},
            hands, states.SpringRollsPans, &states.SpringRollsPanLockers);
    // Two results come out of one call: grill appends to the pan and padlock lists, and the
    // station it returns is hidden and kept as the tap. The pans stand at 748, 885 and 1022, so
    // the last ends at 1085 and the shrimp box begins at 1096.
    states.ChickenWingsTap = KitchenBuilder::hiddenUntilOffered(
        k.grill(back,
                {.station = "ChickenWingsTap",
                 .sprite = k.art("wings_box"),
                 .spot = onWorktop(614, kWokBox),
                 .pan = "ChickenWingsPan",
                 .panSprite = k.art("wings_pan"),
                 .pans = {.firstX = 748, .stepX = 137, .size = kWok},
                 .food = {.item = "ChickenWings",
                          .raw = k.art("ChickenWings_raw"),
                          .cooked = k.art("ChickenWings_cooked"),
                          .size = kWokFood,
                          .offsetPx = kOnTheWok,
                          .seconds = 8.0f,
                          .dish = "ChickenWingsDish"}},
                hands, states.ChickenWingsPans, &states.ChickenWingsPanLockers));
    // The pans stand at 1290, 1427 and 1564. The last ends at 1627, just clear of the first tea
    // cup, whose left edge is at 1638.
    states.ShrimpsTap = KitchenBuilder::hiddenUntilOffered(
        k.grill(back,
                {.station = "ShrimpsTap",
                 .sprite = k.art("shrimps_box"),
                 .spot = onWorktop(1156, kWokBox),
                 .pan = "ShrimpsPan",
                 .panSprite = k.art("shrimps_pan"),
                 .pans = {.firstX = 1290, .stepX = 137, .size = kWok},
                 .food = {.item = "Shrimps",
                          .raw = k.art("Shrimps_raw"),
                          .cooked = k.art("Shrimps_cooked"),
                          .size = kWokFood,
                          .offsetPx = kOnTheWok,
                          .seconds = 8.0f,
                          .dish = "ShrimpsDish"}},
                hands, states.ShrimpsPans, &states.ShrimpsPanLockers));

    // Cups 110 wide are stepped by 80, so neighbours overlap by 30 pixels: feet at 1693, 1773 and
    // 1853, the middle one in line with the machine. Only the cups are hidden and returned; the
    // machine stays in view.
    states.Tea = k.drinkMachine(
        back, {.machine = "TeaMachine",
               .sprite = k.art("tea_machine"),
               .spot = onWorktop(1773, sizes::kMachine),
               .cup = "TeaCup",
               .dish = "ChineseTeaDish",
               .emptyCup = k.food("ChineseTeaEmpty"),
               .fullCup = k.food("ChineseTea"),
               .cups = {.firstX = 1693, .stepX = 80, .size = sizes::kCup, .footY = kCupFootY},
               .seconds = 5.0f});

    // The portions need their own footY, because Row would otherwise stand them at worktop height.
    // Their feet are at 481, 591 and 701.
    states.ChineseSoupTap = KitchenBuilder::hiddenUntilOffered(
        k.batch(front,
                {.station = "ChineseSoupTap",
                 .sprite = k.art("chinese_soup_pot"),
                 .spot = onShelf(353, {136, 122}),
                 .seconds = 6.0f,
                 .portions = {.firstX = 481, .stepX = 110, .size = {100, 70}, .footY = kShelfFootY},
                 .portion = "ChineseSoup",
                 .portionSprite = k.food("ChineseSoup"),
                 .portionSeconds = 12.0f,
                 .dish = "SoupDish"},
                hands, states.SmallChineseSoup));

    // From the last soup portion to the broccoli, neighbours are kept 30 pixels apart: the rice
    // covers 781 to 893, the tomato sauce 923 to 972, and the mayo starts at 1002. Widening one
    // item means moving those after it.
    states.Rice = k.ingredient(
        front, {.item = "Rice", .sprite = k.art("rice_bowl"), .spot = onShelf(837, sizes::kBowl)},
        hands);
    states.TomatoSauce = k.ingredient(front,
                                      {.item = "TomatoSauce",
                                       .sprite = k.art("tomato_sauce_bottle"),
                                       .spot = onShelf(947.5f, sizes::kBottle)},
                                      hands);
    states.ChineseMayo = k.ingredient(front,
                                      {.item = "ChineseMayo",
                                       .sprite = k.art("chinese_mayo_bottle"),
                                       .spot = onShelf(1026.5f, sizes::kBottle)},
                                      hands);
    states.SoySauce = k.ingredient(front,
                                   {.item = "SoySauce",
                                    .sprite = k.art("soy_sauce_bottle"),
                                    .spot = onShelf(1105.5f, sizes::kBottle)},
                                   hands);
    states.Broccoli = k.ingredient(
        front,
        {.item = "Broccoli", .sprite = k.art("broccoli_bowl"), .spot = onShelf(1216, sizes::kBowl)},
        hands);
    // The first name is both the object's name and the name of its food picture; the second has to
    // match a DishName in the recipes.
    states.ChineseCookieCake = k.cookieStand("ChineseCookieCake", "ChineseCookieCakeDish");
}

}  // namespace game::restaurant
