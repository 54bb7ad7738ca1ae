#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// The interior upgrade popup: one card per item offering its next level, the restaurant's
// interior completion as a ring with its percentage, and one bar per item's bonus. Under
// UpgradeArea, item T of restaurant R has the cards "Restaurant<R>/<T>/level<L>"; the card of
// stored level L offers level L + 1, the card of level 3 is the fully upgraded one.
class InteriorUpgradesPopup : public engine::Component {
public:
    // Fill per second of the completion ring and of the bonus bars as they grow.
    static constexpr float kRingSpeed = 0.5f;
    static constexpr float kBarSpeed = 0.7f;

    static inline engine::Handle<InteriorUpgradesPopup> instance;

    engine::Handle<engine::GameObject> UpgradeArea;
    int currentRestaurant = 1;
    engine::Handle<engine::Image> UpgradesLoaderTimer;
    engine::Handle<engine::Label> UpgradesLoaderPercentage;
    float UpgradePercentage = 0.0f;
    float DishPricePercentage = 0.0f;
    float CookingTimePercentage = 0.0f;
    float TipsIncreasePercentage = 0.0f;
    float ClientsWaitingPercentage = 0.0f;
    // The bars fill from the left; their fill is their value.
    engine::Handle<engine::Image> BoostDishPriceSlider;
    engine::Handle<engine::Image> BoostCookingTimeSlider;
    engine::Handle<engine::Image> TipsIncreaseSlider;
    engine::Handle<engine::Image> ClientsWaitingTimeSlider;
    int AquariumLvl = 0;
    int TablesLvl = 0;
    int TVLvl = 0;
    int PlantsLvl = 0;

    // Shows the item's card of its stored level in the current restaurant and recomputes
    // the completion and the bars.
    void setInteriorType(std::string_view InteriorType);
    // Every item's card.
    void SetInteriorTypes();
    void setUpgradesPercentage();
    void setBoostUpgradesPercentage();
    void getCurrentInteriorLevels();
    void closePopup();
    // Closes and, with no pre-play popup open, opens one: the way on to the next level.
    void closeInteriorPopup();

protected:
    void start() override;
    void update() override;
};

}  // namespace game
