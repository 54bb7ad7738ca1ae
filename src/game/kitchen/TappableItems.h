#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class mainCharacter;

// Equipment with a row of slots (a grill with pans, a fryer with portions, a pot with bowls, a
// drink machine with cups). A tap sends the chef there; on arrival the station puts raw food on
// a free pan, starts its own clock, or shows finished portions. A slot is free when it is
// hidden and unlocked for the level.
class TappableItems : public engine::Component {
public:
    engine::Handle<engine::GameObject> Clock;  // the station's own clock (a CookingTimer)
    std::vector<engine::Handle<engine::GameObject>> ItemsToShow;  // slots, each with UnlockItem
    engine::Handle<engine::GameObject> smokeEffect;               // optional, while the clock runs
    engine::Handle<engine::GameObject> invisiblePosition;         // optional: where the chef stands
    engine::Handle<engine::GameObject> mainCharacter;             // found at start
    engine::Handle<engine::GameObject> Effect;                    // optional tap effect
    bool StopAnimationFromBeginning = false;
    bool showAllItemsAfterCooking = false;  // showSingleItems shows every free slot

    // Taps: each sets the matching action below as the chef's pending action and walks.
    void triggerShowItems();
    void triggershowSingleItems();
    void triggershowAllItems();
    void triggerprocessFriedItems();
    void triggerprocessAllItems();
    void triggerServing();

    // Raw food on the first free pan (at most one piece a call).
    void showItems();
    // One free portion (or all with showAllItemsAfterCooking); also the clock's callback.
    void showSingleItems();
    void showAllItems();
    // Starts a batch when at least one slot is free.
    void processFriedItems();
    // Starts a batch only when every unlocked slot is empty.
    void processAllItems();

    bool isFree(const engine::GameObject& slot) const;

protected:
    void start() override;
    void update() override;

private:
    game::mainCharacter* chef();
    engine::GameObject& walkTarget();
    void sendChef(void (TappableItems::*action)());
    // The station's clock and its smoke.
    void startBatch();
};

}  // namespace game
