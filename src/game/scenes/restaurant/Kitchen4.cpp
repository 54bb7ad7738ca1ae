#include "engine/core/World.h"
#include "game/scenes/restaurant/KitchenBuilder.h"
#include "game/scenes/restaurant/Kitchens.h"

namespace game::restaurant {
namespace {

using engine::Vec2;

constexpr const char* kArt = "Graphics/Kitchen/Restaurant4/";
constexpr const char* kFood = "Graphics/Food/Restaurant4/";
constexpr float kBack = KitchenBuilder::kWorktopFootY;
constexpr float kFront = KitchenBuilder::kShelfFootY;
constexpr Vec2 kIron{144, 96};
constexpr Vec2 kBox{136, 88};
constexpr Vec2 kBowl{112, 75};

std::string art(const char* name) {
    return std::string(kArt) + name;
}
std::string food(const char* name) {
    return std::string(kFood) + name;
}

KitchenBuilder::Grill irons(const char* station, const char* bowl, float bowlX, const char* panName,
                            const char* iron, KitchenBuilder::Food waffle) {
    KitchenBuilder::Grill grill{station, art(bowl),        {{bowlX, kBack}, kBox},
                                panName, art(iron),        art("pan_locker"),
                                {},      std::move(waffle)};
    for (int i = 0; i < 3; ++i)
        grill.pans.push_back({{bowlX + 145.0f + 140.0f * static_cast<float>(i), kBack}, kIron});
    return grill;
}

}  // namespace

// The pancake café: the shake blender fills glasses, two waffle irons bake; shakes and
// waffles go straight into the chef's hands and the fruit and creams on top of them.
void buildKitchen4(KitchenBuilder& k) {
    DishesStates& states = k.states();
    engine::GameObject& hands = k.hands();
    engine::GameObject& back = k.group(k.root(), "Back");
    k.decor(k.root(), "Shelf", "Graphics/Restaurants/Restaurant4/Shelf",
            {{960, 1070}, {1920, 130}});
    engine::GameObject& front = k.group(k.root(), "Front");

    // The blender pours a shake into the first free glass spot; the glass fills on its clock.
    KitchenBuilder::Grill shakes{"ShakeBlender",
                                 art("shake_blender"),
                                 {{115, kBack}, {150, 214}},
                                 "ShakeGlass",
                                 "",
                                 "",
                                 {},
                                 {"Shake",
                                  food("ShakeEmpty"),
                                  food("Shake"),
                                  {110, 77},
                                  {},
                                  5.0f,
                                  false,
                                  "ShakeDish",
                                  CookingTimer::FoodOption::Drinks}};
    for (float x : {240.0f, 320.0f, 400.0f}) shakes.pans.push_back({{x, kBack}, {110, 77}});
    KitchenBuilder::Objects noLockers;
    engine::GameObject& blender =
        k.grill(back, shakes, hands, states.Shake, noLockers).gameObject();
    blender.setActive(false);
    states.ShakeBlender = blender.handle();

    k.grill(back,
            irons("SquareWafflesStation", "batter_bowl", 540, "RectangledWafflesPan",
                  "square_waffle_iron",
                  {"SquareWaffle",
                   art("SquareWaffle_raw"),
                   art("SquareWaffle_cooked"),
                   {90, 60},
                   {0, -10},
                   8.0f,
                   false,
                   "SquaredWafflesDish"}),
            hands, states.RectangledWafflesPans, states.RectangledWafflesPanLockers);
    engine::GameObject& round =
        k.grill(back,
                irons("RoundWafflesTap", "round_batter_bowl", 1110, "RoundWafflesPan",
                      "round_waffle_iron",
                      {"RoundWaffle",
                       art("RoundWaffle_raw"),
                       art("RoundWaffle_cooked"),
                       {84, 60},
                       {0, -10},
                       8.0f,
                       false,
                       "RoundWafflesDish"}),
                hands, states.RoundWafflesPans, states.RoundWafflesPanLockers)
            .gameObject();
    round.setActive(false);
    states.RoundWafflesTap = round.handle();
    states.CreamBlenderTap =
        k.ingredient(back, "WhippedCream", art("cream_blender"), {{1810, kBack}, {136, 160}}, hands)
            .gameObject()
            .handle();

    auto topping = [&](const char* item, const char* sprite, float x, Vec2 size) {
        return k.ingredient(front, item, art(sprite), {{x, kFront}, size}, hands)
            .gameObject()
            .handle();
    };
    states.Strawberry = topping("Strawberry", "strawberry_bowl", 460, kBowl);
    states.Honey = topping("Honey", "honey_jar", 610, {84, 96});
    states.TubeCream = topping("TubeCream", "tube_cream", 750, {63, 105});
    states.Blueberry = topping("Blueberry", "blueberry_bowl", 890, kBowl);
    states.Raspberry = topping("Raspberry", "raspberry_bowl", 1040, kBowl);
    engine::GameObject& cake =
        k.singleDishPlate(front, "AustralianCookieCake", "AustralianCookieCakeDish",
                          food("AustralianCookieCake"), {{1850, kFront}, {120, 84}})
            .gameObject();
    cake.setActive(false);
    states.AustralianCookieCake = cake.handle();
}

}  // namespace game::restaurant
