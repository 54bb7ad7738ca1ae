/*
 * Hangs one kitchen node on the canvas, gives it the dish states and passes both, through a single
 * builder, to the routine that lays out the given restaurant.
 */
#include "game/scenes/restaurant/Kitchens.h"

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "game/kitchen/DishesStates.h"
#include "game/scenes/RestaurantScene.h"
#include "game/scenes/restaurant/KitchenBuilder.h"
#include "game/ui/WidgetFactory.h"

namespace game::restaurant {

void buildKitchen(engine::GameObject& canvas, int restaurant) {
    engine::GameObject& kitchen = widgets::makeNode(canvas, levelNames::kitchen, {0, 0});
    auto& states = kitchen.addComponent<DishesStates>();
    KitchenBuilder builder(kitchen, restaurant, states);
    switch (restaurant) {
        case 1:
            buildKitchen1(builder);
            break;
        case 2:
            buildKitchen2(builder);
            break;
        case 3:
            buildKitchen3(builder);
            break;
        case 4:
            buildKitchen4(builder);
            break;
        default:
            // Numbers outside 1 to 4 end here, so a fifth restaurant needs a case of its own as
            // well as a build routine.
            throw std::logic_error("Kitchen: there is no restaurant " + std::to_string(restaurant));
    }
}

}  // namespace game::restaurant
