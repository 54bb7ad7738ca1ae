/*
 * Moves plates along the recipes of the current restaurant. One path adds an item to a plate step
 * by step, matching names against the stages of the next step; the other puts a dish directly on
 * the stage named after its foodID. Both write the stage reached into the plate's TappableDish and
 * normally change its picture.
 */
#include "game/kitchen/FoodStages.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/ChefErrand.h"
#include "game/kitchen/TappableDish.h"

namespace game {
namespace {

void showStage(engine::GameObject& plate, const ItemStage& stage) {
    if (auto* picture = engine::requireComponent<engine::Image>(plate)) {
        picture->setSprite(stage.stageImage);
    }
}

}  // namespace

void FoodStages::onEnable() {
    instance = handleAs<FoodStages>();
}

// Looked up afresh on each call; both callers give up when it yields null.
const Restaurant* FoodStages::currentRestaurant() const {
    return findRestaurant(Restaurants, GameSetting::currentRestaurant);
}

bool FoodStages::updateDish(engine::GameObject& dishObject, engine::GameObject& HoveredDish) {
    auto* plate = engine::requireComponent<TappableDish>(HoveredDish);
    if (!plate) return false;
    auto& combinations = plate->lastLevelComboName;
    // The list needs one entry before the first item: back() requires it, and the size then gives
    // 1 as the first step number.
    if (combinations.empty()) combinations.emplace_back();
    const Restaurant* restaurant = currentRestaurant();
    if (!restaurant) return false;

    const std::string& item = dishObject.name();
    // The new item goes in front of the previous combination: "Tomato" added after "Salad" looks
    // for "TomatoSalad", not "SaladTomato". Stage names in the catalogue must follow that order.
    const std::string afterPrevious = item + combinations.back();
    const int nextStep = static_cast<int>(combinations.size());
    // Only the step right after the plate's own is open.
    const auto isNextStep = [&](const Levels& step) {
        // With two entries in the list the next step is 2, which a plate at levelNumber 1 may take
        // but one at 0 may not.
        return step.levelNumber == nextStep && step.levelNumber != plate->levelNumber &&
               plate->levelNumber >= step.levelNumber - 1;
    };
    for (const Dish& dish : restaurant->dish) {
        if (dish.DishName != plate->foodID) continue;
        for (const Levels& step : dish.LevelsNumber) {
            if (!isNextStep(step)) continue;
            for (const ItemStage& stage : step.FoodStages) {
                if (stage.comboName != item && stage.comboName != afterPrevious) continue;
                // The first stage that takes the item decides: an item is never added twice.
                if (plate->holdsItem(item)) return false;
                // One entry per accepted item keeps the list size equal to the next step number. A
                // match on the bare item stores only that name, so the following combination
                // builds on it alone.
                combinations.push_back(stage.comboName == afterPrevious ? afterPrevious : item);
                plate->levelNumber = step.levelNumber;
                showStage(HoveredDish, stage);
                plate->dish = dish;
                plate->foodStage = stage;
                playWobble(HoveredDish);
                return true;
            }
        }
    }
    return false;
}

void FoodStages::updateSingleDish(engine::GameObject& dishObject) {
    // None yet only while a builder adds UpdateSingleDish, which goes before the plate.
    auto* plate = dishObject.getComponent<TappableDish>();
    const Restaurant* restaurant = currentRestaurant();
    if (!plate || !restaurant) return;
    const std::string foodID = plate->foodID;
    for (const Dish& dish : restaurant->dish) {
        if (dish.DishName != foodID) continue;
        for (const Levels& step : dish.LevelsNumber) {
            for (const ItemStage& stage : step.FoodStages) {
                if (stage.comboName != foodID) continue;
                plate->levelNumber = step.levelNumber;
                // Tests the dish the plate held before the assignment below, so the order of these
                // two lines matters.
                if (plate->dish.foodType != Dish::FoodType::Drink) showStage(dishObject, stage);
                plate->dish = dish;
                plate->foodStage = stage;
            }
        }
    }
}

}  // namespace game
