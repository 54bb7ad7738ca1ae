#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/kitchen/RecipeCatalog.h"

namespace game {

class mainCharacter;

// A plate on which a dish is assembled: a counter plate, a drink cup under its machine, a
// cookie on its stand, or one of the chef's hands (a hidden placeholder shown while it holds
// something). A tap carries it to a free hand; the chef serves what the hands hold; two quick
// taps on a plate in hand throw it away.
class TappableDish : public engine::Component {
public:
    static constexpr float kDoubleTapSeconds = 0.5f;
    // A plate in hand sits this far above the hand (world units), drawn over it.
    static constexpr float kRaiseInHand = 0.05f;

    // Assembly state, moved along the recipes by FoodStages.
    std::string foodID;  // the DishName this plate makes
    // The combinations added so far; once assembly starts the first entry is "".
    std::vector<std::string> lastLevelComboName;
    int levelNumber = 0;  // the recipe step reached
    Dish dish;            // the dish record the plate shows
    ItemStage foodStage;  // the stage the plate shows

    engine::Handle<engine::GameObject> HoveredCustomer;
    engine::Handle<engine::GameObject> invisiblePosition;  // optional: where the chef stands
    std::string initialImage;                              // recorded when the plate is shown
    Dish initialDish;
    ItemStage initialfoodStage;
    int initialLevelNumber = 0;
    float _doubleTapTimeD = 0.0f;
    bool DishTapped = false;
    engine::Handle<engine::GameObject> ProfitBioImage;  // the profit booster's badge
    bool doubleTapD = false;
    bool customerFound = false;   // a customer took this plate
    bool isReadyToServe = false;  // in a hand, or holding food a cooked item put there
    bool hasDishOver = false;     // (hands) a counter plate sits on this hand
    engine::Handle<engine::GameObject> DishOver;     // (hands) that plate
    engine::Handle<engine::GameObject> DishBeneath;  // (counter plates) the hand it sits on
    engine::Handle<engine::GameObject> mainCharacter;
    engine::Handle<engine::GameObject> initialParent;
    engine::Vec2 initialPosition;  // world position at start

    // The item was added on its own, or is part of the last combination.
    bool holdsItem(std::string_view item) const;

    // Taps.
    void triggerFeedCustomers();
    void CheckTapped();
    void triggerServing();
    // The chef's action on arrival: the plate goes into the first free hand.
    void moveDishInChefsHands();
    // The chef reached `Customer` with this hand full.
    void initiateFeedCustomer(engine::GameObject& Customer);
    // Back to the state it was shown in: empty, at its counter spot, hidden (cookies and
    // drinks come back at once, a drink refilling).
    void ResetDish();

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void initiateFeedCustomerType();
    void FeedCustomers();
    void FeedSmallOrderCustomer();
    // The chef, looked up again by its tag when the reference is missing.
    game::mainCharacter* chef();
    void recordCounterSpot();
    // A drink cup back on the counter starts filling again.
    void refill();
};

}  // namespace game
