#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/progress/StoreKeys.h"

namespace game {

// The kitchen upgrade popup: one restaurant's appliances on the left, each a picture showing
// its level, and the selected appliance's price panel on the right with one card per level.
// Buying a card raises the appliance's stored level; the kitchen reads it at the next level
// start.
class KitchenUpgrades : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    // Children a builder makes and the screen looks up.
    static constexpr const char* kUpgradeArea = "BG/UpgradeArea/Restaurant";  // + R
    static constexpr std::array<const char*, 3> kLevels{"level1", "level2", "level3"};
    static constexpr const char* kCoins = "mainItems/Coins";
    static constexpr const char* kCoinsText = "mainItems/Coins/CoinsText";
    static constexpr const char* kGems = "mainItems/Gems";
    static constexpr const char* kGemsText = "mainItems/Gems/GemsText";
    static constexpr const char* kXpBadge = "mainItems/XpBadge";
    static constexpr const char* kXpVal = "mainItems/XpBadge/XpVal";
    static constexpr const char* kButton = "mainItems/Button";
    static constexpr const char* kFullText = "FullText";

    // Entry R - 1: restaurant R's left and right groups.
    std::vector<Object> RestaurantUpgrades, RestaurantUpgradesRight;
    int CurrentRestaurant = 0;

    // Each appliance's picture (left) and price panel (right), and its level as read.
    Object CokeMachineUpgrade, CokeMachineUpgradeRight, FryUpgrade, FryUpgradeRight,
        BurgerDishUpgrade, BurgerDishUpgradeRight, HotdogDishUpgrade, HotdogDishUpgradeRight,
        BurgerPanUpgrade, BurgerPanUpgradeRight, HotdogPanUpgrade, HotdogPanUpgradeRight;
    Object CoffeeMachineUpgrade, CoffeeMachineUpgradeRight, SoupUpgrade, SoupUpgradeRight,
        PastaDishUpgrade, PastaDishUpgradeRight, SalmonDishUpgrade, SalmonDishUpgradeRight,
        PastaPanUpgrade, PastaPanUpgradeRight, SalmonPanUpgrade, SalmonPanUpgradeRight;
    Object TeaUpgrade, TeaUpgradeRight, ChineseSoupUpgrade, ChineseSoupUpgradeRight,
        SpringRollsDishUpgrade, SpringRollsDishUpgradeRight, ChickenWingsDishUpgrade,
        ChickenWingsDishUpgradeRight, SpringRollsPanUpgrade, SpringRollsPanUpgradeRight,
        ChickenWingsPanUpgrade, ChickenWingsPanUpgradeRight, ShrimpsPanUpgrade,
        ShrimpsPanUpgradeRight;
    Object ShakesMachineUpgrade, ShakesMachineUpgradeRight, RectangleWaffleDishUpgrade,
        RectangleWaffleDishUpgradeRight, RoundWaffleDishUpgrade, RoundWaffleDishUpgradeRight,
        RectangleWaffleGrillPanUpgrade, RectangleWaffleGrillPanUpgradeRight,
        RoundWaffleGrillPanUpgrade, RoundWaffleGrillPanUpgradeRight;
    int CokeMachineUpgradeLvl = 0, FryUpgradeLvl = 0, BurgerDishUpgradeLvl = 0,
        HotdogDishUpgradeLvl = 0, BurgerPanUpgradeLvl = 0, HotdogPanUpgradeLvl = 0;
    int CoffeeMachineUpgradeLvl = 0, SoupUpgradeLvl = 0, PastaDishUpgradeLvl = 0,
        SalmonDishUpgradeLvl = 0, PastaPanUpgradeLvl = 0, SalmonPanUpgradeLvl = 0;
    int TeaUpgradeLvl = 0, ChineseSoupUpgradeLvl = 0, SpringRollsDishUpgradeLvl = 0,
        ChickenWingsDishUpgradeLvl = 0, SpringRollsPanUpgradeLvl = 0, ChickenWingsPanUpgradeLvl = 0,
        ShrimpsPanUpgradeLvl = 0;
    int ShakesMachineUpgradeLvl = 0, RectangleWaffleDishUpgradeLvl = 0,
        RoundWaffleDishUpgradeLvl = 0, RectangleWaffleGrillPanUpgradeLvl = 0,
        RoundWaffleGrillPanUpgradeLvl = 0;

    // Redraws the whole screen from the stored levels.
    void showRestaurantUpgrades();
    // Shows the price panel of the appliance whose picture is `upgrade`.
    void showRestaurantUpgrade(engine::GameObject& upgrade);
    // Buys the level of `upgradeLevel`, a card of a price panel, at the prices it shows.
    void Upgrade(engine::GameObject& upgradeLevel);
    // After a purchase: the bought card gives way to the next one.
    void hideUpgradeLevel(engine::GameObject& upgradeLevel);
    void closeKitchenPopup();

protected:
    void start() override;
};

// One upgradable appliance: its restaurant, store key, position in its restaurant's price
// rows and the screen's fields for it. Its screen objects are named after the key without
// "Upgrade".
struct KitchenAppliance {
    int restaurant;
    const char* key;
    std::size_t record;
    KitchenUpgrades::Object KitchenUpgrades::*left;
    KitchenUpgrades::Object KitchenUpgrades::*right;
    int KitchenUpgrades::*level;

    std::string_view objectName() const {
        const std::string_view name(key);
        return name.substr(0, name.size() - std::string_view("Upgrade").size());
    }
};

// Every carded appliance, restaurant by restaurant, each restaurant's drink machine first.
// Restaurant 4's record 1 is the cream blender's, which has no card.
inline constexpr std::array<KitchenAppliance, 24> kKitchenAppliances{{
    {1, keys::cokeMachineUpgrade, 0, &KitchenUpgrades::CokeMachineUpgrade,
     &KitchenUpgrades::CokeMachineUpgradeRight, &KitchenUpgrades::CokeMachineUpgradeLvl},
    {1, keys::fryUpgrade, 1, &KitchenUpgrades::FryUpgrade, &KitchenUpgrades::FryUpgradeRight,
     &KitchenUpgrades::FryUpgradeLvl},
    {1, keys::burgerDishUpgrade, 2, &KitchenUpgrades::BurgerDishUpgrade,
     &KitchenUpgrades::BurgerDishUpgradeRight, &KitchenUpgrades::BurgerDishUpgradeLvl},
    {1, keys::hotdogDishUpgrade, 3, &KitchenUpgrades::HotdogDishUpgrade,
     &KitchenUpgrades::HotdogDishUpgradeRight, &KitchenUpgrades::HotdogDishUpgradeLvl},
    {1, keys::burgerPanUpgrade, 4, &KitchenUpgrades::BurgerPanUpgrade,
     &KitchenUpgrades::BurgerPanUpgradeRight, &KitchenUpgrades::BurgerPanUpgradeLvl},
    {1, keys::hotdogPanUpgrade, 5, &KitchenUpgrades::HotdogPanUpgrade,
     &KitchenUpgrades::HotdogPanUpgradeRight, &KitchenUpgrades::HotdogPanUpgradeLvl},
    {2, keys::coffeeMachineUpgrade, 0, &KitchenUpgrades::CoffeeMachineUpgrade,
     &KitchenUpgrades::CoffeeMachineUpgradeRight, &KitchenUpgrades::CoffeeMachineUpgradeLvl},
    {2, keys::soupUpgrade, 1, &KitchenUpgrades::SoupUpgrade, &KitchenUpgrades::SoupUpgradeRight,
     &KitchenUpgrades::SoupUpgradeLvl},
    {2, keys::pastaDishUpgrade, 2, &KitchenUpgrades::PastaDishUpgrade,
     &KitchenUpgrades::PastaDishUpgradeRight, &KitchenUpgrades::PastaDishUpgradeLvl},
    {2, keys::salmonDishUpgrade, 3, &KitchenUpgrades::SalmonDishUpgrade,
     &KitchenUpgrades::SalmonDishUpgradeRight, &KitchenUpgrades::SalmonDishUpgradeLvl},
    {2, keys::pastaPanUpgrade, 4, &KitchenUpgrades::PastaPanUpgrade,
     &KitchenUpgrades::PastaPanUpgradeRight, &KitchenUpgrades::PastaPanUpgradeLvl},
    {2, keys::salmonPanUpgrade, 5, &KitchenUpgrades::SalmonPanUpgrade,
     &KitchenUpgrades::SalmonPanUpgradeRight, &KitchenUpgrades::SalmonPanUpgradeLvl},
    {3, keys::teaUpgrade, 0, &KitchenUpgrades::TeaUpgrade, &KitchenUpgrades::TeaUpgradeRight,
     &KitchenUpgrades::TeaUpgradeLvl},
    {3, keys::chineseSoupUpgrade, 1, &KitchenUpgrades::ChineseSoupUpgrade,
     &KitchenUpgrades::ChineseSoupUpgradeRight, &KitchenUpgrades::ChineseSoupUpgradeLvl},
    {3, keys::springRollsDishUpgrade, 2, &KitchenUpgrades::SpringRollsDishUpgrade,
     &KitchenUpgrades::SpringRollsDishUpgradeRight, &KitchenUpgrades::SpringRollsDishUpgradeLvl},
    {3, keys::chickenWingsDishUpgrade, 3, &KitchenUpgrades::ChickenWingsDishUpgrade,
     &KitchenUpgrades::ChickenWingsDishUpgradeRight, &KitchenUpgrades::ChickenWingsDishUpgradeLvl},
    {3, keys::springRollsPanUpgrade, 4, &KitchenUpgrades::SpringRollsPanUpgrade,
     &KitchenUpgrades::SpringRollsPanUpgradeRight, &KitchenUpgrades::SpringRollsPanUpgradeLvl},
    {3, keys::chickenWingsPanUpgrade, 5, &KitchenUpgrades::ChickenWingsPanUpgrade,
     &KitchenUpgrades::ChickenWingsPanUpgradeRight, &KitchenUpgrades::ChickenWingsPanUpgradeLvl},
    {3, keys::shrimpsPanUpgrade, 6, &KitchenUpgrades::ShrimpsPanUpgrade,
     &KitchenUpgrades::ShrimpsPanUpgradeRight, &KitchenUpgrades::ShrimpsPanUpgradeLvl},
    {4, keys::shakesMachineUpgrade, 0, &KitchenUpgrades::ShakesMachineUpgrade,
     &KitchenUpgrades::ShakesMachineUpgradeRight, &KitchenUpgrades::ShakesMachineUpgradeLvl},
    {4, keys::rectangleWaffleDishUpgrade, 2, &KitchenUpgrades::RectangleWaffleDishUpgrade,
     &KitchenUpgrades::RectangleWaffleDishUpgradeRight,
     &KitchenUpgrades::RectangleWaffleDishUpgradeLvl},
    {4, keys::roundWaffleDishUpgrade, 3, &KitchenUpgrades::RoundWaffleDishUpgrade,
     &KitchenUpgrades::RoundWaffleDishUpgradeRight, &KitchenUpgrades::RoundWaffleDishUpgradeLvl},
    {4, keys::rectangleWaffleGrillPanUpgrade, 4, &KitchenUpgrades::RectangleWaffleGrillPanUpgrade,
     &KitchenUpgrades::RectangleWaffleGrillPanUpgradeRight,
     &KitchenUpgrades::RectangleWaffleGrillPanUpgradeLvl},
    {4, keys::roundWaffleGrillPanUpgrade, 5, &KitchenUpgrades::RoundWaffleGrillPanUpgrade,
     &KitchenUpgrades::RoundWaffleGrillPanUpgradeRight,
     &KitchenUpgrades::RoundWaffleGrillPanUpgradeLvl},
}};

// The dish each plate upgrade pays more for, by its catalogue name (data/recipes.json): every
// level above 1 adds kDishUpgradeCoins to each such dish ordered.
struct DishUpgrade {
    const char* key;
    const char* dishName;
};
inline constexpr int kDishUpgradeCoins = 2;
inline constexpr std::array<DishUpgrade, 8> kDishUpgrades{{
    {keys::burgerDishUpgrade, "burgerDish"},
    {keys::hotdogDishUpgrade, "hotdogDish"},
    {keys::pastaDishUpgrade, "pastaDish"},
    {keys::salmonDishUpgrade, "fishDish"},
    {keys::springRollsDishUpgrade, "SpringRollsDish"},
    {keys::chickenWingsDishUpgrade, "ChickenWingsDish"},
    {keys::rectangleWaffleDishUpgrade, "SquaredWafflesDish"},
    {keys::roundWaffleDishUpgrade, "RoundWafflesDish"},
}};

// The dish upgrade of the appliance stored under `key`, none for other appliances.
constexpr const DishUpgrade* dishUpgradeOf(std::string_view key) {
    for (const DishUpgrade& upgrade : kDishUpgrades) {
        if (upgrade.key == key) return &upgrade;
    }
    return nullptr;
}

// What a dish upgrade at `level` adds to each dish of its kind.
constexpr int dishUpgradeCoins(int level) {
    return level > 1 ? (level - 1) * kDishUpgradeCoins : 0;
}

// How many records each row of restaurant R's prices must hold: one past its highest record
// index.
constexpr std::size_t kitchenRecordsNeeded(int restaurant) {
    std::size_t needed = 0;
    for (const KitchenAppliance& appliance : kKitchenAppliances) {
        if (appliance.restaurant == restaurant && appliance.record >= needed) {
            needed = appliance.record + 1;
        }
    }
    return needed;
}
static_assert(kitchenRecordsNeeded(4) == 6, "the cream blender's record must exist");

}  // namespace game
