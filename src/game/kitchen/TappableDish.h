#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/kitchen/RecipeCatalog.h"

namespace game {

// A plate on which a dish is assembled (also a drink cup, a cookie stand, a chef's hand).
// For now it holds the assembly state that FoodStages moves along the recipes; the plate's
// taps, carrying and serving join it together with the kitchen.
class TappableDish : public engine::Component {
public:
    std::string foodID;  // the DishName this plate makes
    // The combinations added so far; once assembly starts the first entry is "".
    std::vector<std::string> lastLevelComboName;
    int levelNumber = 0;  // the recipe step reached
    Dish dish;            // the dish record the plate shows
    ItemStage foodStage;  // the stage the plate shows

    // The item was added on its own, or is part of the last combination.
    bool holdsItem(std::string_view item) const;
};

}  // namespace game
