#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/kitchen/RecipeCatalog.h"
#include "game/meta/InteriorUpgradeDB.h"

namespace game {

class RestaurantManager;

// A customer: walks in from a spawn point to the order place the level controller gave it,
// draws an order and waits with a patience bar running, eats or drinks each dish the chef
// hands over that matches a slot of its order bubble, pays with a coin pile (a tip when served
// quickly), and walks off, paid or not. A cookie-type small order pays at once when served.
class PlayerController : public engine::Component {
public:
    static constexpr const char* kTag = "Player";
    // Closer than this to its place the customer has arrived (world units).
    static constexpr float kArrivalDistance = 0.096f;
    // A served slot of an order bubble shows this.
    static constexpr const char* kDoneOrderImage = "Images/done_order";
    // The customer's parts its template builds and the order code finds by name.
    static constexpr const char* kTapArea = "Body";   // a tap on it sends the chef over
    static constexpr const char* kTip = "GoldBonus";  // in Expressions, with the label kTipCoins
    static constexpr const char* kTipCoins = "Coins";
    static constexpr const char* kReaction = "Reaction";           // in Expressions
    static constexpr const char* kReactionWord = "Reaction/Word";  // the word on its bubble
    static constexpr const char* kComboLabel = "Combo";            // on the combo badge
    static constexpr const char* kComboState = "combo";            // the badge's pop
    // The moods of the template's animator.
    static constexpr const char* kMoodMoving = "Moving";
    static constexpr const char* kMoodIdle = "Idle";
    static constexpr const char* kMoodAngry = "Angry";

    // The bubble's group for an order of `dishes` dishes ("Food1".."Food3"), and a group's
    // slot number `slot` ("Dish1"..).
    static std::string orderGroupName(int dishes);
    static std::string orderSlotName(int slot);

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
    engine::Handle<engine::GameObject> Character;        // the body, with its skeleton
    engine::Handle<engine::AudioSource> characterSound;  // the voice
    engine::Handle<engine::Animator> animations;         // the moods
    // The tip shown when paid quickly: label "GoldBonus/Coins", picture "Reaction" and the
    // word on it "Reaction/Word".
    engine::Handle<engine::GameObject> Expressions;
    int AquariumLvl = 0;
    int TVLvl = 0;
    InteriorUpgradeInfo bonusInfo;          // "TV": the tip
    InteriorUpgradeInfo dishPriceInfo;      // "Aquarium": extra coins per order
    bool hideOrderBannerActivated = false;  // the leaving bookkeeping has run
    int BoostCoins = 0;
    float timeLeftSmallOrderBanner = 0.0f;
    bool customerLeftTable = false;              // counted as gone
    int maxDishesPerCustomer = 0;                // dishes of this order
    bool alreadyTriggeredCustomerLeave = false;  // counted as unserved
    bool isSound_hello = false;
    bool isSound_angry = false;

    // The order bubble: groups "Food1".."Food3" (one per order size), each with slots
    // "Dish1".. showing a picture and carrying a DishItemStage; a CountTimeOrder on the bubble.
    engine::Handle<engine::GameObject> _OrderBanner;
    // The small-order bubble: "Food1" with one slot "Dish1"; its own CountTimeOrder.
    engine::Handle<engine::GameObject> smallOrderBanner;
    // The badge over the customer from the third dish of a combo: an Animator with the state
    // "combo" and a label "Combo".
    engine::Handle<engine::GameObject> Combo;

    // The level controller on the object tagged "Canvas", looked up once.
    RestaurantManager* Manage();
    // What a dish at `step` pays, with the kitchen's dish upgrade.
    static int dishCoins(const Dish& dish, const Levels& step);

    // Sends the chef to this customer to hand over what it carries.
    void ServeMe();
    // A regular order of one to three dishes in the bubble, within the level's limits.
    void calculateDishes();
    // The scripted order while a tutorial runs, else a regular one; false when the tutorial's
    // step has no order (the customer waits).
    bool ShowSingleOrder();
    // One dish drawn at recipe step `dishLevel` (the level's caps applied) joins the order.
    bool getRandomDish(int dishLevel);
    // The named dish at `dishLevel`, stage `FoodStageNbr`, joins the order.
    bool getSingleDish(int dishLevel, std::string_view dishName, int FoodStageNbr);
    // The scripted order of the tutorial at its step `tutorialStep`; false when none is due.
    bool checkTutorialLevel(int tutorialStep);
    // The restaurant's cookie-type dish in the small-order bubble.
    void ShowSmallBannerOrder();
    // Removes the customer (6 seconds after it walked off).
    void DestroyCustomer();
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
    void walkIn();
    void arrive(engine::GameObject& place);
    void greetOnce();
    void runSmallOrderClock();
    void runMainOrder();
    void pay();
    void showTip(int tip);
    void freePlace();
    void leave();
    // Right, fast enough to pass the right-hand door before the customer is removed.
    float walkOutSpeed();
    void findSkeleton();
    // The mood's state on the customer and the body's looping animation.
    void switchMood(const char* state, const char* animation);
    void playVoice(const char* clip);
    // The first slot of a showing order group that asks for `stage` and shows the picture
    // `plate` shows; a served slot shows the tick and matches nothing.
    engine::GameObject* orderSlotShowing(const ItemStage& stage,
                                         const engine::GameObject& plate) const;
    void countComboDish();
    void showComboBadge(int dishes);
    // The customer's voice, and the plate goes back to the kitchen.
    void eat(const char* sound, engine::GameObject& plate);
    void paySmallOrder();

    engine::Handle<RestaurantManager> _manage;
    float leaveSpeed_ = 0.0f;  // world units a second, fixed when the customer turns to go
};

}  // namespace game
