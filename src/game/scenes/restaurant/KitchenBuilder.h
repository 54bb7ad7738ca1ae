#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/DishesStates.h"
#include "game/kitchen/TappableDish.h"

namespace engine {
class Image;
}

namespace game {
class TappableCookedItem;
class TappableItems;
}  // namespace game

namespace game::restaurant {

// The worktop's top surface, where machines and pans stand, and the front shelf, where
// plates and ingredients stand (design pixels, origin top-left, y down).
inline constexpr float kWorktopFootY = 815;
inline constexpr float kShelfFootY = 982;
// Drink cups stand on the worktop's front edge, in front of their machine.
inline constexpr float kCupFootY = 800;

// The sizes the kitchens' pictures share, in design pixels.
namespace sizes {
inline constexpr engine::Vec2 kBowl{112, 75};
inline constexpr engine::Vec2 kBottle{49, 105};
inline constexpr engine::Vec2 kPan{144, 96};
inline constexpr engine::Vec2 kBox{136, 88};
inline constexpr engine::Vec2 kMachine{152, 216};
inline constexpr engine::Vec2 kCup{110, 77};
inline constexpr engine::Vec2 kStand{120, 84};
}  // namespace sizes

// A sprite standing on the worktop or the shelf: where its foot is on the canvas and the size
// it is drawn at.
struct Spot {
    engine::Vec2 foot;
    engine::Vec2 size;
};

Spot onWorktop(float x, engine::Vec2 size);
Spot onShelf(float x, engine::Vec2 size);

// Spots side by side: the first foot at `firstX`, each next one `stepX` further right.
struct Row {
    float firstX;
    float stepX;
    engine::Vec2 size;
    float footY = kWorktopFootY;
    int count = 3;

    Spot at(int index) const;
};

// The pieces every kitchen is made of, placed on the canvas, with their taps bound and the
// chef's standing spots on the lane. The restaurant's own layouts say what goes where.
class KitchenBuilder {
public:
    using Object = DishesStates::Object;
    using Objects = DishesStates::Objects;

    // Lays out the worktop ("Back"), the shelf's picture and the shelf ("Front").
    KitchenBuilder(engine::GameObject& kitchen, int restaurant, DishesStates& states);

    DishesStates& states() { return states_; }
    engine::GameObject& back() { return back_; }
    engine::GameObject& front() { return front_; }
    // The chef's hands: where food goes that is carried without a plate.
    engine::GameObject& hands();
    // A named group at the canvas origin, so children are placed in canvas pixels.
    engine::GameObject& group(engine::GameObject& parent, std::string name);

    // The restaurant's kitchen art and food pictures, by name.
    std::string art(std::string_view name) const;
    std::string food(std::string_view name) const;

    // Hides `station` for DishesStates to show once the level offers it.
    static Object hiddenUntilOffered(engine::GameObject& station);

    // A picture with no behaviour (a tray).
    engine::GameObject& decor(engine::GameObject& parent, std::string name, std::string_view sprite,
                              Spot spot);

    // A row of plates making one dish, under a group of their own that the stations fill.
    // Cooked food only goes on a plate not yet out, so the plates wait hidden.
    struct Plates {
        std::string group;
        std::string plate;  // "BurgerPlate" -> "BurgerPlate1", ...
        std::string dish;
        std::string sprite;  // shown until food goes on it
        Row spots;
    };
    engine::GameObject& plates(engine::GameObject& parent, const Plates& plates);

    // A drink machine and a cup under it for each of its upgrades, hidden until the machine's
    // upgrade level shows them; a cup fills on its clock from `emptyCup` to `fullCup`.
    struct DrinkMachine {
        std::string machine;
        std::string sprite;
        Spot spot;
        std::string cup;  // "ColaCup" -> "ColaCup1", ...
        std::string dish;
        std::string emptyCup;
        std::string fullCup;
        Row cups;
        float seconds;           // filling one cup
        bool poursOnce = false;  // its sound plays once a cup instead of while a cup fills
    };
    Objects drinkMachine(engine::GameObject& parent, const DrinkMachine& machine);

    // The stand at the right end of the shelf that always shows its one dish, the picture
    // food(name); hidden until the level offers it.
    Object cookieStand(std::string name, std::string_view dishName);

    // An ingredient station named after its item, hidden until the level offers it; tapping
    // it adds the item to a plate of `plates`.
    struct Ingredient {
        std::string item;
        std::string sprite;
        Spot spot;
    };
    Object ingredient(engine::GameObject& parent, const Ingredient& ingredient,
                      engine::GameObject& plates);

    // A piece of food cooking on its own clock, on a pan.
    struct Food {
        std::string item;  // the object name, which the recipes know
        std::string raw;
        std::string cooked;
        engine::Vec2 size;
        engine::Vec2 offsetPx;  // from the pan's centre
        float seconds;          // each phase
        // Set: the food goes straight into the chef's free hand as this dish.
        std::string dish = {};
        CookingTimer::FoodOption option = CookingTimer::FoodOption::CookedFood;
    };

    // A grill: the station that puts raw food on its pans, and the pans, hidden until
    // unlocked. Given `padlocks`, a padlock stands over each pan until it is unlocked.
    // Returns the station.
    struct Grill {
        std::string station;
        std::string sprite;
        Spot spot;
        std::string pan;        // "BurgerPan" -> "BurgerPan1", ...
        std::string panSprite;  // "" for a spot with nothing under the food
        Row pans;
        Food food;
    };
    engine::GameObject& grill(engine::GameObject& parent, const Grill& grill,
                              engine::GameObject& plates, Objects& pans,
                              Objects* padlocks = nullptr);

    // A batch station (fryer, soup pot): its own clock cooks a batch, then portions appear one
    // at a time in its slots, ready, each on a clock of its own that cooks five times faster.
    // Returns the station.
    struct Batch {
        std::string station;
        std::string sprite;
        Spot spot;
        float seconds;  // one batch
        Row portions;
        std::string portion;  // the object name, which the recipes know
        std::string portionSprite;
        float portionSeconds;   // each phase of a portion's clock
        std::string dish = {};  // as for Food
    };
    engine::GameObject& batch(engine::GameObject& parent, const Batch& batch,
                              engine::GameObject& plates, Objects& portions);

private:
    engine::GameObject& place(engine::GameObject& parent, std::string name, Spot spot);
    engine::Image& picture(engine::GameObject& parent, std::string name, std::string_view sprite,
                           Spot spot);
    engine::GameObject& shelf();
    engine::GameObject& laneSpot(engine::GameObject& owner, float canvasX);
    CookingTimer& clock(engine::GameObject& owner, engine::Vec2 centrePx, float seconds,
                        CookingTimer::FoodOption option);
    const Dish* dishNamed(std::string_view dishName) const;
    TappableDish& dish(engine::GameObject& object, std::string_view dishName, float laneX);
    // A plate that always shows its one dish (a cup, a cookie stand).
    TappableDish& singleDish(engine::Image& picture, std::string_view dishName, float laneX);
    TappableDish& drinkCup(engine::GameObject& parent, std::string name,
                           const DrinkMachine& machine, Spot spot);
    TappableCookedItem& cookedItem(engine::GameObject& slot, const Food& food, bool quickCook,
                                   float laneX, engine::GameObject& plates);
    TappableItems& station(engine::GameObject& parent, const std::string& name,
                           std::string_view sprite, Spot spot);

    engine::GameObject& kitchen_;
    int restaurant_;
    DishesStates& states_;
    engine::GameObject& back_;
    engine::GameObject& front_;
};

}  // namespace game::restaurant
