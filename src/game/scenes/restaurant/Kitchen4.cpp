/*
 * Builds a kitchen of drinks and waffles from KitchenBuilder pieces and stores the handles in the
 * builder's DishesStates. The shake blender is made as a grill whose pans are glasses: its food
 * uses the Drinks option, and no padlock list is passed, so no padlocks are made for it. The
 * grills and ingredients deliver to the chef's hands, which must already exist. Worktop objects go
 * under the back group and shelf objects under the front one.
 */
#include "game/scenes/restaurant/KitchenBuilder.h"
#include "game/scenes/restaurant/Kitchens.h"

namespace game::restaurant {
namespace {

// Lifts a waffle above the centre of its iron, as y points down: an iron 96 high with its foot at
// 815 has its centre at 767, and the waffle's centre lands at 757.
constexpr engine::Vec2 kOnTheIron{0, -10};

}  // namespace

// The pancake café: the shake blender fills glasses, two waffle irons bake; shakes and
// waffles go straight into the chef's hands and the fruit and creams on top of them.
void buildKitchen4(KitchenBuilder& k) {
    DishesStates& states = k.states();
    // Looked up once and shared by the stations below; the lookup throws if the chef is missing,
    // before any of them is placed.
    engine::GameObject& hands = k.hands();
    engine::GameObject& back = k.back();
    engine::GameObject& front = k.front();

    // The blender pours a shake into the first free glass spot; the glass fills on its clock.
    states.ShakeBlender = KitchenBuilder::hiddenUntilOffered(
        k.grill(back,
                {.station = "ShakeBlender",
                 .sprite = k.art("shake_blender"),
                 .spot = onWorktop(87, {150, 214}),
                 .pan = "ShakeGlass",
                 .panSprite = "",
                 .pans = {.firstX = 237, .stepX = 80, .size = sizes::kCup},
                 .food = {.item = "Shake",
                          .raw = k.food("ShakeEmpty"),
                          .cooked = k.food("Shake"),
                          .size = sizes::kCup,
                          .offsetPx = {},
                          .seconds = 5.0f,
                          .dish = "ShakeDish",
                          .option = CookingTimer::FoodOption::Drinks}},
                hands, states.Shake));

    // This bowl is left active because the returned station is not passed to hiddenUntilOffered.
    // Its irons stand at 700, 864 and 1028; being 144 wide and 164 apart, they leave gaps of 20
    // pixels.
    k.grill(back,
            {.station = "SquareWafflesStation",
             .sprite = k.art("batter_bowl"),
             .spot = onWorktop(540, sizes::kBox),
             .pan = "RectangledWafflesPan",
             .panSprite = k.art("square_waffle_iron"),
             .pans = {.firstX = 700, .stepX = 164, .size = sizes::kPan},
             .food = {.item = "SquareWaffle",
                      .raw = k.art("SquareWaffle_raw"),
                      .cooked = k.art("SquareWaffle_cooked"),
                      .size = {90, 60},
                      .offsetPx = kOnTheIron,
                      .seconds = 8.0f,
                      .dish = "SquaredWafflesDish"}},
            hands, states.RectangledWafflesPans, &states.RectangledWafflesPanLockers);
    // Only the bowl is hidden by the outer call. The padlocks are its siblings, not its children,
    // so they stay active and are reached through their own list. The irons stand at 1348, 1512
    // and 1676, and the last ends at 1748, 20 pixels before the cream blender.
    states.RoundWafflesTap = KitchenBuilder::hiddenUntilOffered(
        k.grill(back,
                {.station = "RoundWafflesTap",
                 .sprite = k.art("round_batter_bowl"),
                 .spot = onWorktop(1188, sizes::kBox),
                 .pan = "RoundWafflesPan",
                 .panSprite = k.art("round_waffle_iron"),
                 .pans = {.firstX = 1348, .stepX = 164, .size = sizes::kPan},
                 .food = {.item = "RoundWaffle",
                          .raw = k.art("RoundWaffle_raw"),
                          .cooked = k.art("RoundWaffle_cooked"),
                          .size = {84, 60},
                          .offsetPx = kOnTheIron,
                          .seconds = 8.0f,
                          .dish = "RoundWafflesDish"}},
                hands, states.RoundWafflesPans, &states.RoundWafflesPanLockers));
    // A plain ingredient with no clock, although it stands on the worktop: a tap adds WhippedCream
    // at once to what is in the hands. Its foot at 1836 lies beyond the chef's lane, so the chef
    // uses it from the lane's end at 1720.
    states.CreamBlenderTap = k.ingredient(back,
                                          {.item = "WhippedCream",
                                           .sprite = k.art("cream_blender"),
                                           .spot = onWorktop(1836, {136, 160})},
                                          hands);

    // The shelf items have feet 140 to 150 pixels apart, which leaves room for the different
    // widths: this bowl ends at 516 and the honey jar starts at 568.
    states.Strawberry = k.ingredient(front,
                                     {.item = "Strawberry",
                                      .sprite = k.art("strawberry_bowl"),
                                      .spot = onShelf(460, sizes::kBowl)},
                                     hands);
    states.Honey = k.ingredient(
        front, {.item = "Honey", .sprite = k.art("honey_jar"), .spot = onShelf(610, {84, 96})},
        hands);
    states.TubeCream = k.ingredient(
        front,
        {.item = "TubeCream", .sprite = k.art("tube_cream"), .spot = onShelf(750, {63, 105})},
        hands);
    states.Blueberry = k.ingredient(front,
                                    {.item = "Blueberry",
                                     .sprite = k.art("blueberry_bowl"),
                                     .spot = onShelf(890, sizes::kBowl)},
                                    hands);
    states.Raspberry = k.ingredient(front,
                                    {.item = "Raspberry",
                                     .sprite = k.art("raspberry_bowl"),
                                     .spot = onShelf(1040, sizes::kBowl)},
                                    hands);
    // Takes no position, since the builder keeps one fixed spot for the stand; its left edge at
    // 1790 is well clear of the raspberry bowl, which ends at 1096.
    states.AustralianCookieCake = k.cookieStand("AustralianCookieCake", "AustralianCookieCakeDish");
}

}  // namespace game::restaurant
