#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace game {

// The map's summary of a restaurant before its next level: progress rings, bonus bars,
// statistics, and the ways on (play, kitchen upgrades, interior upgrades, close). Filled once
// at start; the rings and bars then run up to their values.
class PrePlayPopup : public engine::Component {
public:
    // The open popup; at most one exists at a time.
    static inline engine::Handle<PrePlayPopup> instance;

    // The restaurant's name, under the popup.
    static constexpr const char* kTitle = "BG/RestaurantTitle";
    // The children of each level statistics row.
    static constexpr const char* kLevelNumber = "LvlNumber";
    static constexpr const char* kFill = "Fill";

    // How fast the rings and sliders run up, in fill per second.
    static constexpr float kKitchenFillRate = 0.5f;
    static constexpr float kLevelsFillRate = 0.55f;
    static constexpr float kInteriorFillRate = 0.5f;
    static constexpr float kSliderFillRate = 0.7f;

    int CurrentRestaurant = 1;
    int CurrentRestaurantLevel = 1;

    engine::Handle<engine::Image> KitchenUpgradesLoaderTimer;
    engine::Handle<engine::Label> KitchenUpgradesLoaderPercentage;
    float kitchenUpgradePercentage = 0.0f;
    engine::Handle<engine::Image> RestaurantLoaderTimer;
    engine::Handle<engine::Label> RestaurantLoaderPercentage;
    float RestaurantLevelsPercentage = 0.0f;
    engine::Handle<engine::Image> interiorUpgradesLoaderTimer;
    engine::Handle<engine::Label> interiorUpgradesLoaderPercentage;
    float interiorUpgradePercentage = 0.0f;

    engine::Handle<engine::Slider> BoostDishPriceSlider;
    engine::Handle<engine::Slider> BoostCookingTimeSlider;
    engine::Handle<engine::Slider> TipsIncreaseSlider;
    engine::Handle<engine::Slider> ClientsWaitingTimeSlider;
    int AquariumLvl = 0;
    int TablesLvl = 0;
    int TVLvl = 0;
    int PlantsLvl = 0;
    float DishPricePercentage = 0.0f;
    float CookingTimePercentage = 0.0f;
    float TipsIncreasePercentage = 0.0f;
    float ClientsWaitingPercentage = 0.0f;

    engine::Handle<engine::GameObject> nbrCompletedLevels;
    engine::Handle<engine::GameObject> nbr3StarsLevels;
    engine::Handle<engine::GameObject> nbr2StarsLevels;
    engine::Handle<engine::GameObject> nbr1StarsLevels;

    engine::Handle<engine::Label> totalCustomerServed;
    engine::Handle<engine::Label> totalDishServed;
    engine::Handle<engine::Label> totalCoins;
    engine::Handle<engine::Label> totalGems;

    engine::Handle<engine::GameObject> PlayBtn;
    engine::Handle<engine::GameObject> upgradeKitchenBtn;
    engine::Handle<engine::GameObject> upgradeInteriorBtn;
    engine::Handle<engine::GameObject> upgradeKitchenBtnShine;
    engine::Handle<engine::GameObject> upgradeInteriorBtnShine;
    engine::Handle<engine::GameObject> Hand;
    engine::Handle<engine::GameObject> HandInterior;

    // "41%" for 5 of 12: the share in whole percent, cut, not rounded; "0%" while nothing
    // counts.
    static std::string percentText(int count, int maximum);

    // Button handlers.
    void PlayGame();
    void ClosePreplay();
    void loadInteriorUpgradeScene();
    // Opens the kitchen upgrades and closes this popup; their close brings a fresh one back.
    void openKitchenUpgrades();

    // Shows the play and upgrade buttons when the restaurant is unlocked, else hides them.
    void showButtons();
    void reloadCurrentRestaurantLvls();

protected:
    void start() override;
    void update() override;

private:
    void fillRings();
    void fillSliders();
    void fillLevelStatistics();
    void fillTotals();
    void showHands();
};

}  // namespace game
