#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/kitchen/CookingTimer.h"
#include "game/kitchen/DishesStates.h"
#include "game/kitchen/TappableCookedItem.h"
#include "game/kitchen/TappableDish.h"
#include "game/kitchen/TappableIngredient.h"
#include "game/kitchen/TappableItems.h"

namespace game::restaurant {

// A sprite standing on the worktop or the shelf: where its foot is on the canvas (design
// pixels, origin top-left, y down) and the size it is drawn at.
struct Spot {
    engine::Vec2 foot;
    engine::Vec2 size;
};

// The pieces every kitchen is made of, placed on the canvas, with their taps bound and the
// chef's standing spots on the lane. The restaurant's own layouts say what goes where.
class KitchenBuilder {
public:
    using Objects = DishesStates::Objects;

    // The worktop's top surface, where machines and pans stand, and the front shelf, where
    // plates and ingredients stand.
    static constexpr float kWorktopFootY = 815;
    static constexpr float kShelfFootY = 982;

    KitchenBuilder(engine::GameObject& kitchen, int restaurant, DishesStates& states);

    DishesStates& states() { return states_; }
    // The chef's hands: where food goes that is carried without a plate.
    engine::GameObject& hands();
    // A named group at the canvas origin, so children are placed in canvas pixels.
    engine::GameObject& group(engine::GameObject& parent, std::string name);
    engine::GameObject& root() { return kitchen_; }

    // A picture with no behaviour (a machine behind its cups, a tray).
    engine::GameObject& decor(engine::GameObject& parent, std::string name, std::string_view sprite,
                              Spot spot);

    // A plate making `dishName`, showing `sprite` until food goes on it.
    TappableDish& plate(engine::GameObject& parent, std::string name, std::string_view dishName,
                        std::string_view sprite, Spot spot);
    // A plate that always shows its one dish (a cookie stand).
    TappableDish& singleDishPlate(engine::GameObject& parent, std::string name,
                                  std::string_view dishName, std::string_view sprite, Spot spot);
    // A cup under its machine, filling on its clock from `empty` to `full`.
    TappableDish& drinkCup(engine::GameObject& parent, std::string name, std::string_view dishName,
                           std::string_view empty, std::string_view full, Spot spot, float seconds);

    // An ingredient station named after its item; tapping it adds the item to a plate of
    // `plates`.
    TappableIngredient& ingredient(engine::GameObject& parent, std::string item,
                                   std::string_view sprite, Spot spot, engine::GameObject& plates);

    // A piece of food cooking on its own clock, placed on a pan (first child of `pan`).
    struct Food {
        std::string item;  // the object name, which the recipes know
        std::string raw;
        std::string cooked;
        engine::Vec2 size;
        engine::Vec2 offsetPx;   // from the pan's centre
        float seconds;           // each phase
        bool quickCook = false;  // the cooking phase runs five times faster
        // Set: the food goes straight into the chef's free hand as this dish.
        std::string dish = {};
        CookingTimer::FoodOption option = CookingTimer::FoodOption::CookedFood;
    };
    TappableCookedItem& cookedItem(engine::GameObject& slot, const Food& food, float laneX,
                                   engine::GameObject& plates);

    // A grill: the station that puts raw food on its pans, and the pans (hidden until
    // unlocked) with their padlocks (shown until unlocked). Returns the station.
    struct Grill {
        std::string station;  // object name
        std::string stationSprite;
        Spot stationSpot;
        std::string panName;    // "BurgerPan" -> "BurgerPan1", ...
        std::string panSprite;  // "" for a spot with nothing under the food
        std::string lockerSprite;
        std::vector<Spot> pans;
        Food food;
    };
    TappableItems& grill(engine::GameObject& parent, const Grill& grill, engine::GameObject& plates,
                         Objects& pans, Objects& lockers);

    // A batch station (fryer, soup pot): its own clock cooks a batch, then portions appear one
    // at a time in its slots; each portion is a cooked item that goes onto `plates`.
    struct Batch {
        std::string station;
        std::string stationSprite;
        Spot stationSpot;
        float seconds;  // one batch
        std::vector<Spot> portions;
        Food portion;  // its raw and cooked pictures are the portion's, shown ready
    };
    TappableItems& batch(engine::GameObject& parent, const Batch& batch, engine::GameObject& plates,
                         Objects& portions);

private:
    engine::GameObject& place(engine::GameObject& parent, std::string name, Spot spot);
    engine::GameObject& laneSpot(engine::GameObject& owner, float canvasX);
    CookingTimer& clock(engine::GameObject& owner, engine::Vec2 centrePx, float seconds,
                        CookingTimer::FoodOption option);
    const Dish* dishNamed(std::string_view dishName) const;

    engine::GameObject& kitchen_;
    int restaurant_;
    DishesStates& states_;
};

}  // namespace game::restaurant
