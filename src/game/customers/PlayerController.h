#pragma once

#include <optional>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/kitchen/RecipeCatalog.h"

namespace game {

// A customer: walks in from a spawn point to the order place the level controller gave it,
// waits there with its order, and eats or drinks each dish the chef hands over that matches
// a slot of its order bubble. A cookie-type small order pays at once when served.
class PlayerController : public engine::Component {
public:
    static constexpr const char* kTag = "Player";
    // Closer than this to its place the customer has arrived (world units).
    static constexpr float kArrivalDistance = 0.096f;
    // A served slot of an order bubble shows this.
    static constexpr const char* kDoneOrderImage = "Images/done_order";

    engine::Handle<engine::GameObject> _target;  // the order place
    int indexCustomer = 0;                       // 1-based customer look
    bool isOrder = false;                        // arrived and ordering
    bool isOrderDone = false;                    // every dish of the order was served
    float _timeLeft = 0.0f;        // seconds of patience used; restarts at each served dish
    bool hideOrderBanner = false;  // the main order is over
    int dishesTotalCoins = 0;      // what the order pays so far
    // The order still to serve: each dish with the stage it is wanted at, in the same order.
    std::vector<Dish> randomDish;
    std::vector<ItemStage> randomFoodStage;
    int completedDishesNbr = 0;
    int dishesNbr = 0;              // dishes ordered
    std::optional<Dish> smallDish;  // the small order, empty when there is none
    std::optional<ItemStage> smallFoodStage;
    int smallOrderCoins = 0;
    bool hideSmallOrderBanner = false;  // the small order is over, or was never offered
    engine::Handle<engine::GameObject> mainCharacter;      // the chef
    engine::Handle<engine::GameObject> invisiblePosition;  // where the chef serves from
    engine::Handle<engine::SkeletonAnimation> SkeletronAnimation;

    // The order bubble: groups "Food1".."Food3" (one per order size), each with slots
    // "Dish1".. showing a picture and carrying a DishItemStage; a CountTimeOrder on the bubble.
    engine::Handle<engine::GameObject> _OrderBanner;
    // The small-order bubble: "Food1" with one slot "Dish1"; its own CountTimeOrder.
    engine::Handle<engine::GameObject> smallOrderBanner;
    // The badge over the customer from the third dish of a combo: an Animator with the state
    // "combo" and a label "Combo".
    engine::Handle<engine::GameObject> Combo;

    // Sends the chef to this customer to hand over what it carries.
    void ServeMe();
    // The plate `theDish` with `matchingdish` at `matchingfoodStage` is handed over: it is
    // eaten when a slot of the order shows the very picture the plate shows.
    void getDishPoints(const ItemStage& matchingfoodStage, const Dish& matchingdish,
                       engine::GameObject& theDish);
    // The same for the small order, which pays at once.
    void getSmallDishPoints(const ItemStage& matchingfoodStage, const Dish& matchingdish,
                            engine::GameObject& theDish);

protected:
    void start() override;
    void update() override;

private:
    void arrive(engine::GameObject& place);
    // The body's looping animation: "walking", "idle" or "angry".
    void switchMood(const char* animation);
    // The first slot of a showing order group that asks for `stage` and shows the picture
    // `plate` shows; a served slot shows the tick and matches nothing.
    engine::GameObject* orderSlotShowing(const ItemStage& stage,
                                         const engine::GameObject& plate) const;
    void countComboDish();
    void showComboBadge(int dishes);
    // The customer's voice, and the plate goes back to the kitchen.
    void eat(const char* sound, engine::GameObject& plate);
    void paySmallOrder();
};

}  // namespace game
