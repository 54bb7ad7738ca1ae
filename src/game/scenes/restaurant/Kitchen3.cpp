#include "engine/core/World.h"
#include "game/scenes/restaurant/KitchenBuilder.h"
#include "game/scenes/restaurant/Kitchens.h"

namespace game::restaurant {
namespace {

using engine::Vec2;

constexpr const char* kArt = "Graphics/Kitchen/Restaurant3/";
constexpr const char* kFood = "Graphics/Food/Restaurant3/";
constexpr float kBack = KitchenBuilder::kWorktopFootY;
constexpr float kFront = KitchenBuilder::kShelfFootY;
constexpr Vec2 kPan{126, 84};
constexpr Vec2 kBox{120, 78};
constexpr Vec2 kBowl{112, 75};
constexpr Vec2 kBottle{49, 105};

std::string art(const char* name) {
    return std::string(kArt) + name;
}
std::string food(const char* name) {
    return std::string(kFood) + name;
}

KitchenBuilder::Grill wok(const char* station, const char* box, float boxX, const char* panName,
                          const char* pan, KitchenBuilder::Food food) {
    KitchenBuilder::Grill grill{station, art(box),       {{boxX, kBack}, kBox},
                                panName, art(pan),       art("pan_locker"),
                                {},      std::move(food)};
    for (int i = 0; i < 3; ++i)
        grill.pans.push_back({{boxX + 120.0f + 128.0f * static_cast<float>(i), kBack}, kPan});
    return grill;
}

}  // namespace

// The Chinese kitchen: three woks along the worktop, the soup pot and the sauces on the shelf;
// everything hot goes straight into the chef's hands and the sauces on top of it.
void buildKitchen3(KitchenBuilder& k) {
    DishesStates& states = k.states();
    engine::GameObject& hands = k.hands();
    engine::GameObject& back = k.group(k.root(), "Back");
    k.decor(k.root(), "Shelf", "Graphics/Restaurants/Restaurant3/Shelf",
            {{960, 1070}, {1920, 130}});
    engine::GameObject& front = k.group(k.root(), "Front");

    k.grill(back,
            wok("SpringRollsStation", "spring_rolls_box", 250, "SpringRollsPan", "wok_pan",
                {"SpringRolls",
                 art("SpringRolls_raw"),
                 art("SpringRolls_cooked"),
                 {84, 50},
                 {0, -12},
                 7.0f,
                 false,
                 "SpringRollsDish"}),
            hands, states.SpringRollsPans, states.SpringRollsPanLockers);
    engine::GameObject& wings =
        k.grill(back,
                wok("ChickenWingsTap", "wings_box", 760, "ChickenWingsPan", "wings_pan",
                    {"ChickenWings",
                     art("ChickenWings_raw"),
                     art("ChickenWings_cooked"),
                     {84, 50},
                     {0, -12},
                     8.0f,
                     false,
                     "ChickenWingsDish"}),
                hands, states.ChickenWingsPans, states.ChickenWingsPanLockers)
            .gameObject();
    wings.setActive(false);
    states.ChickenWingsTap = wings.handle();
    engine::GameObject& shrimps =
        k.grill(back,
                wok("ShrimpsTap", "shrimps_box", 1270, "ShrimpsPan", "shrimps_pan",
                    {"Shrimps",
                     art("Shrimps_raw"),
                     art("Shrimps_cooked"),
                     {84, 50},
                     {0, -12},
                     8.0f,
                     false,
                     "ShrimpsDish"}),
                hands, states.ShrimpsPans, states.ShrimpsPanLockers)
            .gameObject();
    shrimps.setActive(false);
    states.ShrimpsTap = shrimps.handle();

    k.decor(back, "TeaMachine", art("tea_machine"), {{1830, kBack}, {152, 216}});
    for (int i = 0; i < 3; ++i) {
        states.Tea.push_back(k.drinkCup(back, "TeaCup" + std::to_string(i + 1), "ChineseTeaDish",
                                        food("ChineseTeaEmpty"), food("ChineseTea"),
                                        {{1785.0f + 45.0f * static_cast<float>(i), 800}, {110, 77}},
                                        5.0f)
                                 .gameObject()
                                 .handle());
    }

    KitchenBuilder::Batch soup{"ChineseSoupTap",
                               art("chinese_soup_pot"),
                               {{345, kFront}, {136, 122}},
                               6.0f,
                               {},
                               {"ChineseSoup",
                                food("ChineseSoup"),
                                food("ChineseSoup"),
                                {100, 70},
                                {},
                                12.0f,
                                true,
                                "SoupDish"}};
    for (float x : {460.0f, 560.0f, 660.0f}) soup.portions.push_back({{x, kFront}, {100, 70}});
    engine::GameObject& pot = k.batch(front, soup, hands, states.SmallChineseSoup).gameObject();
    pot.setActive(false);
    states.ChineseSoupTap = pot.handle();

    auto topping = [&](const char* item, const char* sprite, float x, Vec2 size) {
        return k.ingredient(front, item, art(sprite), {{x, kFront}, size}, hands)
            .gameObject()
            .handle();
    };
    states.Rice = topping("Rice", "rice_bowl", 800, kBowl);
    states.TomatoSauce = topping("TomatoSauce", "tomato_sauce_bottle", 930, kBottle);
    states.ChineseMayo = topping("ChineseMayo", "chinese_mayo_bottle", 1020, kBottle);
    states.SoySauce = topping("SoySauce", "soy_sauce_bottle", 1110, kBottle);
    states.Broccoli = topping("Broccoli", "broccoli_bowl", 1240, kBowl);
    engine::GameObject& cake =
        k.singleDishPlate(front, "ChineseCookieCake", "ChineseCookieCakeDish",
                          food("ChineseCookieCake"), {{1850, kFront}, {120, 84}})
            .gameObject();
    cake.setActive(false);
    states.ChineseCookieCake = cake.handle();
}

}  // namespace game::restaurant
