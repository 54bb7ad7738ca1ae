#include "engine/core/World.h"
#include "game/scenes/restaurant/KitchenBuilder.h"
#include "game/scenes/restaurant/Kitchens.h"

namespace game::restaurant {
namespace {

using engine::Vec2;

constexpr const char* kArt = "Graphics/Kitchen/Restaurant2/";
constexpr const char* kFood = "Graphics/Food/Restaurant2/";
constexpr float kBack = KitchenBuilder::kWorktopFootY;
constexpr float kFront = KitchenBuilder::kShelfFootY;
constexpr Vec2 kPan{144, 96};
constexpr Vec2 kBox{136, 88};
constexpr Vec2 kBowl{112, 75};
constexpr Vec2 kBottle{49, 105};

std::string art(const char* name) {
    return std::string(kArt) + name;
}
std::string food(const char* name) {
    return std::string(kFood) + name;
}

}  // namespace

// The bistro: pasta and salmon go straight from the pans into the chef's hands, the toppings
// go on what the chef holds; coffee and the cookie cake wait on the counter.
void buildKitchen2(KitchenBuilder& k) {
    DishesStates& states = k.states();
    engine::GameObject& hands = k.hands();
    engine::GameObject& back = k.group(k.root(), "Back");
    k.decor(k.root(), "Shelf", "Graphics/Restaurants/Restaurant2/Shelf",
            {{960, 1070}, {1920, 130}});
    engine::GameObject& front = k.group(k.root(), "Front");

    k.decor(back, "CoffeeMachine", art("coffee_machine"), {{115, kBack}, {152, 216}});
    for (int i = 0; i < 3; ++i) {
        states.Coffee.push_back(
            k.drinkCup(back, "CoffeeCup" + std::to_string(i + 1), "CoffeeDish", food("CoffeeEmpty"),
                       food("Coffee"), {{70.0f + 45.0f * static_cast<float>(i), 800}, {110, 77}},
                       5.0f)
                .gameObject()
                .handle());
    }

    KitchenBuilder::Grill pasta{"PastaStation",
                                art("pasta_box"),
                                {{290, kBack}, kBox},
                                "PastaPan",
                                art("pasta_pan"),
                                art("pan_locker"),
                                {},
                                {"Pasta",
                                 art("Pasta_raw"),
                                 art("Pasta_cooked"),
                                 {96, 56},
                                 {0, -15},
                                 7.0f,
                                 false,
                                 "pastaDish"}};
    for (float x : {440.0f, 590.0f, 740.0f}) pasta.pans.push_back({{x, kBack}, kPan});
    k.grill(back, pasta, hands, states.PastaPans, states.PastaPanLockers);

    KitchenBuilder::Batch soup{
        "SoupTap",
        art("soup_pot"),
        {{905, kBack}, {150, 140}},
        6.0f,
        {},
        {"Soup", food("Soup"), food("Soup"), {100, 70}, {}, 12.0f, true, "SoupDish"}};
    for (float x : {1035.0f, 1130.0f, 1225.0f}) soup.portions.push_back({{x, kBack}, {100, 70}});
    engine::GameObject& pot = k.batch(back, soup, hands, states.SmallSoup).gameObject();
    pot.setActive(false);
    states.SoupTap = pot.handle();

    KitchenBuilder::Grill salmon{"SalmonMeatTap",
                                 art("salmon_box"),
                                 {{1350, kBack}, kBox},
                                 "SalmonPan",
                                 art("salmon_pan"),
                                 art("pan_locker"),
                                 {},
                                 {"Salmon",
                                  art("Salmon_raw"),
                                  art("Salmon_cooked"),
                                  {96, 56},
                                  {0, -10},
                                  8.0f,
                                  false,
                                  "fishDish"}};
    for (float x : {1495.0f, 1645.0f, 1795.0f}) salmon.pans.push_back({{x, kBack}, kPan});
    engine::GameObject& salmonTap =
        k.grill(back, salmon, hands, states.SalmonPans, states.SalmonPanLockers).gameObject();
    salmonTap.setActive(false);
    states.SalmonMeatTap = salmonTap.handle();

    auto topping = [&](const char* item, const char* sprite, float x, Vec2 size) {
        return k.ingredient(front, item, art(sprite), {{x, kFront}, size}, hands)
            .gameObject()
            .handle();
    };
    states.Cheese = topping("Cheese", "cheese_block", 460, kBowl);
    states.Herbs = topping("Herbs", "herbs_pot", 640, kBowl);
    states.Mayo = topping("Mayo", "mayo_bottle", 800, kBottle);
    states.Chilli = topping("Chilli", "chilli_bowl", 960, kBowl);
    states.Lemon = topping("Lemon", "lemon_bowl", 1560, kBowl);
    engine::GameObject& cake = k.singleDishPlate(front, "CookieCake", "CookieCakeDish",
                                                 food("CookieCake"), {{1850, kFront}, {120, 84}})
                                   .gameObject();
    cake.setActive(false);
    states.CookieCake = cake.handle();
}

}  // namespace game::restaurant
