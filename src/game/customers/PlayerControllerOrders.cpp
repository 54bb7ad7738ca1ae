// The customer's order draw: what it asks for when it reaches its place.
#include <string>

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/customers/PlayerController.h"
#include "game/customers/TutorialOrders.h"
#include "game/kitchen/DishItemStage.h"
#include "game/kitchen/FoodStages.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/StoreKeys.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {

// Restaurants count from 1 and the list from 0, so restaurant 1 reads entry 0. Null is returned
// without the food data or for a number outside the list, and the callers then draw nothing.
const std::vector<Dish>* catalogue() {
    const FoodStages* stages = FoodStages::instance.get();
    const std::size_t index = static_cast<std::size_t>(GameSetting::currentRestaurant - 1);
    if (!stages || GameSetting::currentRestaurant < 1 || index >= stages->Restaurants.size())
        return nullptr;
    return &stages->Restaurants[index].dish;
}

// Only rules that remove a dish outright count here. Rules that merely cap its step or stage are
// applied in getRandomDish() after the pick.
bool removedFromLevel(const Dish& dish) {
    for (const ExcludedFood& rule : GameSetting::excludedFood) {
        if (rule.removeAllLevels && rule.DishName == dish.DishName) return true;
    }
    return false;
}

// Shows `stage` in slot `slotIndex` of `group`.
void showInSlot(engine::GameObject& group, int slotIndex, const ItemStage& stage) {
    engine::GameObject* slot = engine::require(group, PlayerController::orderSlotName(slotIndex));
    if (!slot) return;
    if (auto* image = engine::requireComponent<engine::Image>(*slot))
        image->setSprite(stage.stageImage);
    // Picture and wanted stage are written together because a plate is matched against both.
    if (auto* asks = engine::requireComponent<DishItemStage>(*slot)) asks->itemStage = stage;
    slot->setActive(true);
}

}  // namespace

std::string PlayerController::orderGroupName(int dishes) {
    return "Food" + std::to_string(dishes);
}

std::string PlayerController::orderSlotName(int slot) {
    return "Dish" + std::to_string(slot);
}

void PlayerController::calculateDishes() {
    engine::Random& random = world().random();
    maxDishesPerCustomer = GameSetting::maxDishesPerCustomer;
    // The upper bound is exclusive, hence the + 1: a limit of 3 draws 1, 2 or 3. A limit of 1 or
    // less skips the draw and gives one dish.
    if (maxDishesPerCustomer > 1) maxDishesPerCustomer = random.range(1, maxDishesPerCustomer + 1);
    const int dishes = std::max(1, maxDishesPerCustomer);
    engine::GameObject* bubble = _OrderBanner.get();
    // The group is chosen by the number of dishes planned, before it is known whether each draw
    // succeeds.
    engine::GameObject* group = bubble ? engine::require(*bubble, orderGroupName(dishes)) : nullptr;
    for (int i = 1; i <= dishes; ++i) {
        // A failed draw is skipped without leaving a gap, since the slot number comes from
        // dishesNbr and not from i. If the second of three draws fails, slots 1 and 2 of "Food3"
        // are filled. This relies on dishesNbr being 0 at the start.
        if (!getRandomDish(random.range(1, GameSetting::maxFoodId + 1))) continue;
        dishesNbr += 1;
        if (group) showInSlot(*group, dishesNbr, randomFoodStage.back());
    }
    if (group) group->setActive(true);
    if (bubble) bubble->setActive(true);
}

bool PlayerController::ShowSingleOrder() {
    if (!TutorialController::running()) {
        calculateDishes();
        return true;
    }
    // More than a test: on success the dish, its stage and its price have already joined the
    // order, which is why randomFoodStage.back() is valid below. On false the customer asks again
    // in a later frame.
    if (!checkTutorialLevel(TutorialController::currentStep())) return false;
    dishesNbr += 1;
    engine::GameObject* bubble = _OrderBanner.get();
    if (engine::GameObject* group =
            bubble ? engine::require(*bubble, orderGroupName(1)) : nullptr) {
        showInSlot(*group, 1, randomFoodStage.back());
        group->setActive(true);
    }
    if (bubble) bubble->setActive(true);
    return true;
}

bool PlayerController::getRandomDish(int dishLevel) {
    const std::vector<Dish>* dishes = catalogue();
    if (!dishes) return false;
    std::vector<const Dish*> candidates;
    for (const Dish& dish : *dishes) {
        // A candidate must have the step that was drawn. The caps below can only lower that step,
        // so the later index stays inside the list.
        if (static_cast<int>(dish.LevelsNumber.size()) < dishLevel) continue;
        // Cookie-type dishes are kept for the small order.
        if (dish.foodType == Dish::FoodType::CookieType || removedFromLevel(dish)) continue;
        candidates.push_back(&dish);
    }
    // The data checks guarantee a candidate for every step an order may ask for.
    if (candidates.empty() || dishLevel < 1) return false;
    engine::Random& random = world().random();
    const Dish& picked =
        *candidates[static_cast<std::size_t>(random.range(0, static_cast<int>(candidates.size())))];
    int stageLimit = 0;
    // Caps for the picked dish: a drawn step 4 with a highest level of 2 becomes step 2. The
    // search ends at the first rule that limits the stage, so level caps are taken from the rules
    // up to and including that one.
    for (const ExcludedFood& rule : GameSetting::excludedFood) {
        if (rule.DishName != picked.DishName) continue;
        if (rule.maxLevelNumber > 0 && rule.maxLevelNumber < dishLevel)
            dishLevel = rule.maxLevelNumber;
        if (rule.maxFoodStageNumber > 0) {
            stageLimit = rule.maxFoodStageNumber;
            break;
        }
    }
    const Levels& step = picked.LevelsNumber[static_cast<std::size_t>(dishLevel - 1)];
    // Leaves before anything is stored, so a failed draw changes neither the lists nor the coins.
    if (step.FoodStages.empty()) return false;
    const int stages = static_cast<int>(step.FoodStages.size());
    // With a limit of 2 on a step of 3 stages, the draw below picks index 0 or 1. A limit above
    // the number of stages has no effect.
    const int offered = stageLimit > 0 ? std::min(stageLimit, stages) : stages;
    // Both lists grow together, because entry i of one belongs to entry i of the other.
    randomDish.push_back(picked);
    randomFoodStage.push_back(step.FoodStages[static_cast<std::size_t>(random.range(0, offered))]);
    // The price is fixed at the draw, using the step after the caps.
    dishesTotalCoins += dishCoins(picked, step);
    return true;
}

int PlayerController::dishCoins(const Dish& dish, const Levels& step) {
    // No level controller, as in an order drawn outside a level: the menu price.
    const RestaurantManager* manager = RestaurantManager::instance.get();
    return step.levelCoins + (manager ? manager->dishUpgradeCoinsFor(dish.DishName) : 0);
}

// Steps count from 1 and stages from 0, so step 2 with stage 0 is the first stage of the second
// step. dishLevel must be at least 1. The level's exclusions and caps are not consulted, so a
// script gets exactly the dish it names.
bool PlayerController::getSingleDish(int dishLevel, std::string_view dishName, int FoodStageNbr) {
    const std::vector<Dish>* dishes = catalogue();
    if (!dishes) return false;
    for (const Dish& dish : *dishes) {
        if (dish.DishName != dishName || static_cast<int>(dish.LevelsNumber.size()) < dishLevel)
            continue;
        const Levels& step = dish.LevelsNumber[static_cast<std::size_t>(dishLevel - 1)];
        // A stage outside the step ends the search with nothing added, whereas a dish with too few
        // steps is merely passed over.
        if (FoodStageNbr < 0 || static_cast<std::size_t>(FoodStageNbr) >= step.FoodStages.size())
            return false;
        randomDish.push_back(dish);
        randomFoodStage.push_back(step.FoodStages[static_cast<std::size_t>(FoodStageNbr)]);
        dishesTotalCoins += dishCoins(dish, step);
        return true;
    }
    return false;
}

// Takes the first cookie-type dish of the restaurant at its first step and stage. If there is
// none, or it has no stage, the bubble stays as it was, and arrive() treats a hidden one as no
// small order.
void PlayerController::ShowSmallBannerOrder() {
    const std::vector<Dish>* dishes = catalogue();
    if (!dishes) return;
    for (const Dish& dish : *dishes) {
        if (dish.foodType != Dish::FoodType::CookieType) continue;
        if (dish.LevelsNumber.empty() || dish.LevelsNumber.front().FoodStages.empty()) return;
        smallDish = dish;
        smallFoodStage = dish.LevelsNumber.front().FoodStages.front();
        // Kept apart from dishesTotalCoins, as the small order is paid separately. This is the
        // plain menu price, without the dish upgrade that dishCoins() adds.
        smallOrderCoins = dish.LevelsNumber.front().levelCoins;
        engine::GameObject* bubble = smallOrderBanner.get();
        if (!bubble) return;
        if (engine::GameObject* group = engine::require(*bubble, orderGroupName(1))) {
            showInSlot(*group, 1, *smallFoodStage);
            group->setActive(true);
        }
        bubble->setActive(true);
        return;
    }
}

bool PlayerController::checkTutorialLevel(int tutorialStep) {
    const std::string done =
        keys::tutorialDone(GameSetting::currentRestaurant, GameSetting::currentLevel);
    const engine::PreferenceStore* store = world().preferences();
    // Without a preference store the tutorial counts as not yet done.
    if (store && store->hasKey(done)) return false;  // that level's tutorial is over
    const std::optional<TutorialOrder> order =
        tutorialOrder(GameSetting::currentRestaurant, GameSetting::currentLevel, tutorialStep);
    // The main dish must be added first. If it cannot be, the small bubble stays closed too, and a
    // retry starts from an unchanged order.
    if (!order || !getSingleDish(order->step, order->dish, order->stage)) return false;
    if (order->small) ShowSmallBannerOrder();
    return true;
}

}  // namespace game
