#pragma once

#include <string>

namespace game {

// One restriction a level puts on the order draw for one dish of the restaurant's catalogue.
// Zero in a limit means "no limit"; several entries may name the same dish.
struct ExcludedFood {
    std::string DishName;
    int maxLevelNumber = 0;        // > 0: the dish is ordered at no higher recipe step than this
    int maxFoodStageNumber = 0;    // > 0: only the first this-many stages of the step are drawn
    bool removeAllLevels = false;  // the dish is never ordered in the level

    bool operator==(const ExcludedFood&) const = default;
};

}  // namespace game
