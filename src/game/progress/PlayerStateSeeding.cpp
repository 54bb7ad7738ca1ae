#include "game/progress/PlayerStateSeeding.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/progress/DailyReminder.h"
#include "game/progress/GlobalFunctions.h"
#include "platform/Lives.h"

namespace game {
namespace {

// Restaurant by restaurant; the first one guards them all.
// clang-format off
constexpr std::array<std::string_view, 25> kApplianceKeys{
    "CokeMachineUpgrade", "FryUpgrade", "BurgerDishUpgrade", "HotdogDishUpgrade",
        "BurgerPanUpgrade", "HotdogPanUpgrade",
    "CoffeeMachineUpgrade", "SoupUpgrade", "PastaDishUpgrade", "SalmonDishUpgrade",
        "PastaPanUpgrade", "SalmonPanUpgrade",
    "TeaUpgrade", "ChineseSoupUpgrade", "SpringRollsDishUpgrade", "ChickenWingsDishUpgrade",
        "SpringRollsPanUpgrade", "ChickenWingsPanUpgrade", "ShrimpsPanUpgrade",
    "ShakesMachineUpgrade", "CreamBlenderUpgrade", "RectangleWaffleDishUpgrade",
        "RoundWaffleDishUpgrade", "RectangleWaffleGrillPanUpgrade", "RoundWaffleGrillPanUpgrade"};
// clang-format on
constexpr std::array<std::string_view, 4> kInteriorItems{"Aquarium", "Tables", "TV", "Plants"};
constexpr std::array<std::string_view, 3> kBoosterKeys{"noBurnBoost", "profitBoost",
                                                       "fastCookBoost"};
constexpr int kFirstInfiniteLivesMinutes = 60;

void seedWallet(engine::World& world) {
    engine::PreferenceStore& prefs = *world.preferences();
    if (!prefs.hasKey("UnlockedRestaurant")) GlobalFunctions::UnlockRestaurant(world, 1);
    if (!prefs.hasKey("setInitialCoinsGems")) {
        GlobalFunctions::AddCoins(world, GameConstant::STARTING_COINS);
        GlobalFunctions::AddGems(world, GameConstant::STARTING_GEMS);
        prefs.setInt("setInitialCoinsGems", 1);
    }
}

void seedAppliances(engine::PreferenceStore& prefs) {
    if (prefs.hasKey(kApplianceKeys.front())) return;
    for (std::string_view key : kApplianceKeys) prefs.setInt(key, 1);
}

void seedInterior(engine::PreferenceStore& prefs) {
    if (prefs.hasKey("Aquarium_1")) return;
    for (std::string_view item : kInteriorItems) {
        for (int restaurant = 1; restaurant <= GameConstant::RestaurantsNumber; ++restaurant) {
            prefs.setInt(std::string(item) + "_" + std::to_string(restaurant), 0);
        }
    }
}

void seedBoosters(engine::PreferenceStore& prefs) {
    if (prefs.hasKey(kBoosterKeys.front())) return;
    for (std::string_view key : kBoosterKeys) prefs.setInt(key, 1);
}

void seedInfiniteLives(engine::World& world) {
    engine::PreferenceStore& prefs = *world.preferences();
    if (prefs.hasKey("infiniteLivesGiven")) return;
    platform::Lives::grantInfinite(world, kFirstInfiniteLivesMinutes);
    prefs.setInt("infiniteLivesGiven", 1);
}

}  // namespace

void PlayerStateSeeding::seedVolumes(engine::World& world) {
    engine::PreferenceStore& prefs = *world.preferences();
    if (!prefs.hasKey("VolumeMusic")) prefs.setFloat("VolumeMusic", 1.0f);
    if (!prefs.hasKey("VolumeSound")) prefs.setFloat("VolumeSound", 1.0f);
}

void PlayerStateSeeding::seedFirstRun(engine::World& world,
                                      platform::LocalNotifications& notifications) {
    engine::PreferenceStore& prefs = *world.preferences();
    seedWallet(world);
    seedAppliances(prefs);
    DailyReminder::schedule(notifications, world.clock().now());
    seedInterior(prefs);
    seedBoosters(prefs);
    seedInfiniteLives(world);
    if (!prefs.hasKey("showKitchenUpgrade")) prefs.setInt("showKitchenUpgrade", 0);
    prefs.save();
}

}  // namespace game
