#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/kitchen/RecipeCatalog.h"

namespace engine {
class GameObject;
}

namespace game {

// The recipe catalogue of a level scene and the two ways a plate moves along it. The plates
// keep their assembly state in their TappableDish.
class FoodStages : public engine::Component {
public:
    // The catalogue in use, set when it is enabled.
    static inline engine::Handle<FoodStages> instance;

    std::vector<Restaurant> Restaurants;  // restaurants 1 to 4, in order

    // Adds the item `dishObject` (its object name is the item's name) to the plate
    // `HoveredDish` when the plate's recipe takes that item at its next step. True when the
    // plate changed; false for an item the plate already holds or that no stage takes.
    bool updateDish(engine::GameObject& dishObject, engine::GameObject& HoveredDish);
    // Puts the plate `dishObject` on the stage whose comboName is its foodID; when several
    // are, the last one wins. A drink cup keeps its own picture.
    void updateSingleDish(engine::GameObject& dishObject);

protected:
    void onEnable() override;

private:
    const Restaurant* currentRestaurant() const;
};

}  // namespace game
