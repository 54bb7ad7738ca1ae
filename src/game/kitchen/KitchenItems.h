#pragma once

#include <string_view>
#include <vector>

namespace game {

// An item a kitchen puts on plates: the object name its station or cooked food carries, and
// the level of the restaurant from which the kitchen offers it. Drink cups and cookie stands
// are plates that show their one dish by themselves: their item is the dish's own name.
struct KitchenItem {
    std::string_view name;
    int unlockLevel;
};

// The items of restaurant `restaurant` (1 to 4; none for any other number). The kitchens of
// the level scenes have exactly these, and the data checks hold the recipes and levels to them.
const std::vector<KitchenItem>& kitchenItemsOf(int restaurant);

}  // namespace game
