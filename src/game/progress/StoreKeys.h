#pragma once

#include <array>
#include <string>
#include <string_view>

// The save store's keys, spelled once for every writer and reader. Their spelling is what
// players' saves hold: never change one.
namespace game::keys {

// Where the player is.
inline constexpr const char* currentRestaurant = "currentRestaurant";
inline constexpr const char* currentRestaurantLevel = "currentRestaurantLevel";
inline constexpr const char* unlockedRestaurant = "UnlockedRestaurant";

// The wallet and experience.
inline constexpr const char* globalCoins = "GlobalCoins";
inline constexpr const char* globalGems = "GlobalGems";
inline constexpr const char* playerXp = "Current_Player_XP";
inline constexpr const char* playerXpLevel = "Current_Player_XP_LEVEL";
inline constexpr const char* showLevelUp = "ShowLevelUp";
inline constexpr const char* gameCoins = "GameCoins";

// Seeding marks and settings.
inline constexpr const char* initialCoinsGemsGiven = "setInitialCoinsGems";
inline constexpr const char* infiniteLivesGiven = "infiniteLivesGiven";
inline constexpr const char* showKitchenUpgrade = "showKitchenUpgrade";
inline constexpr const char* showInteriorUpgrade = "showInteriorUpgrade";
// A restaurant unlocked by a win, to be announced on the map.
inline constexpr const char* newRestaurantUnlockedPopup = "NewRestaurantUnlockedPopup";
// The rating prompt was answered; present: never offered again.
inline constexpr const char* rating = "Rating";
// Present: the won screen's offer popup is not shown.
inline constexpr const char* winPromoIap = "WinPromoIap";
inline constexpr const char* volumeMusic = "VolumeMusic";
inline constexpr const char* volumeSound = "VolumeSound";

// Rewarded videos counted in their windows, each with the moment of the last one.
inline constexpr const char* rewardedVideo = "RewardedVideo";
inline constexpr const char* rewardedVideoTime = "RewardedVideoTime";
inline constexpr const char* doubleCoinsVideo = "DoubleCoinsVideo";
inline constexpr const char* doubleCoinsVideoTime = "DoubleCoinsVideoTime";
inline constexpr const char* customerBuyTimeVideo = "CustomerBuyTimeVideo";
inline constexpr const char* customerBuyTimeVideoTime = "CustomerBuyTimeVideoTime";

// The boosters in stock; each key is also the booster's type text.
inline constexpr const char* noBurnBoost = "noBurnBoost";
inline constexpr const char* profitBoost = "profitBoost";
inline constexpr const char* fastCookBoost = "fastCookBoost";
inline constexpr std::array<std::string_view, 3> boosters{noBurnBoost, profitBoost, fastCookBoost};

// Kitchen upgrade levels, restaurant by restaurant.
inline constexpr const char* cokeMachineUpgrade = "CokeMachineUpgrade";
inline constexpr const char* fryUpgrade = "FryUpgrade";
inline constexpr const char* burgerDishUpgrade = "BurgerDishUpgrade";
inline constexpr const char* hotdogDishUpgrade = "HotdogDishUpgrade";
inline constexpr const char* burgerPanUpgrade = "BurgerPanUpgrade";
inline constexpr const char* hotdogPanUpgrade = "HotdogPanUpgrade";
inline constexpr const char* coffeeMachineUpgrade = "CoffeeMachineUpgrade";
inline constexpr const char* soupUpgrade = "SoupUpgrade";
inline constexpr const char* pastaDishUpgrade = "PastaDishUpgrade";
inline constexpr const char* salmonDishUpgrade = "SalmonDishUpgrade";
inline constexpr const char* pastaPanUpgrade = "PastaPanUpgrade";
inline constexpr const char* salmonPanUpgrade = "SalmonPanUpgrade";
inline constexpr const char* teaUpgrade = "TeaUpgrade";
inline constexpr const char* chineseSoupUpgrade = "ChineseSoupUpgrade";
inline constexpr const char* springRollsDishUpgrade = "SpringRollsDishUpgrade";
inline constexpr const char* chickenWingsDishUpgrade = "ChickenWingsDishUpgrade";
inline constexpr const char* springRollsPanUpgrade = "SpringRollsPanUpgrade";
inline constexpr const char* chickenWingsPanUpgrade = "ChickenWingsPanUpgrade";
inline constexpr const char* shrimpsPanUpgrade = "ShrimpsPanUpgrade";
inline constexpr const char* shakesMachineUpgrade = "ShakesMachineUpgrade";
inline constexpr const char* creamBlenderUpgrade = "CreamBlenderUpgrade";
inline constexpr const char* rectangleWaffleDishUpgrade = "RectangleWaffleDishUpgrade";
inline constexpr const char* roundWaffleDishUpgrade = "RoundWaffleDishUpgrade";
inline constexpr const char* rectangleWaffleGrillPanUpgrade = "RectangleWaffleGrillPanUpgrade";
inline constexpr const char* roundWaffleGrillPanUpgrade = "RoundWaffleGrillPanUpgrade";
inline constexpr std::array<std::string_view, 25> kitchenUpgrades{cokeMachineUpgrade,
                                                                  fryUpgrade,
                                                                  burgerDishUpgrade,
                                                                  hotdogDishUpgrade,
                                                                  burgerPanUpgrade,
                                                                  hotdogPanUpgrade,
                                                                  coffeeMachineUpgrade,
                                                                  soupUpgrade,
                                                                  pastaDishUpgrade,
                                                                  salmonDishUpgrade,
                                                                  pastaPanUpgrade,
                                                                  salmonPanUpgrade,
                                                                  teaUpgrade,
                                                                  chineseSoupUpgrade,
                                                                  springRollsDishUpgrade,
                                                                  chickenWingsDishUpgrade,
                                                                  springRollsPanUpgrade,
                                                                  chickenWingsPanUpgrade,
                                                                  shrimpsPanUpgrade,
                                                                  shakesMachineUpgrade,
                                                                  creamBlenderUpgrade,
                                                                  rectangleWaffleDishUpgrade,
                                                                  roundWaffleDishUpgrade,
                                                                  rectangleWaffleGrillPanUpgrade,
                                                                  roundWaffleGrillPanUpgrade};

// Interior items, one level per restaurant: "Aquarium_2".
inline constexpr const char* aquarium = "Aquarium";
inline constexpr const char* tables = "Tables";
inline constexpr const char* tv = "TV";
inline constexpr const char* plants = "Plants";
inline constexpr std::array<std::string_view, 4> interiorItems{aquarium, tables, tv, plants};
inline std::string interior(std::string_view item, int restaurant) {
    return std::string(item) + "_" + std::to_string(restaurant);
}

// Per restaurant: "Restaurant2_totalDishes".
inline constexpr const char* levelsCompleted = "_NbrLevelsCompleted";
inline constexpr const char* totalDishes = "_totalDishes";
inline constexpr const char* totalCustomers = "_totalCustomers";
inline constexpr const char* totalCoins = "_totalCoins";
inline constexpr const char* totalGems = "_totalGems";
inline std::string restaurant(int restaurantNumber, std::string_view suffix) {
    return "Restaurant" + std::to_string(restaurantNumber) + std::string(suffix);
}
// "Restaurant1_level_4": the stars and coins of one level.
inline std::string levelRecord(int restaurantNumber, int level) {
    return restaurant(restaurantNumber, "_level_" + std::to_string(level));
}
// "GameCoinsLevel_4_restaurant_1": the best coins of one level.
inline std::string gameCoinsLevel(int level, int restaurantNumber) {
    return "GameCoinsLevel_" + std::to_string(level) + "_restaurant_" +
           std::to_string(restaurantNumber);
}
// "Restaurant1_Stars_3": levels of the restaurant finished with that many stars.
inline std::string stars(int restaurantNumber, int starCount) {
    return restaurant(restaurantNumber, "_Stars_" + std::to_string(starCount));
}

// "TutRes1Level3": that level's tutorial is over.
inline std::string tutorialDone(int restaurantNumber, int level) {
    return "TutRes" + std::to_string(restaurantNumber) + "Level" + std::to_string(level);
}

// The pre-play popup and the restaurant unlocking.
// "RESTAURANT_2_MAX_KITCHEN_UPGRADES": kitchen and interior upgrades bought there.
inline std::string maxKitchenUpgrades(int restaurantNumber) {
    return "RESTAURANT_" + std::to_string(restaurantNumber) + "_MAX_KITCHEN_UPGRADES";
}
inline std::string maxInteriorUpgrades(int restaurantNumber) {
    return "RESTAURANT_" + std::to_string(restaurantNumber) + "_MAX_INTERIOR_UPGRADES";
}
// Present once the kitchen upgrade screen, or the interior upgrade popup, was opened: the
// pre-play popup's pointing hands stop.
inline constexpr const char* handActivatedPreplay = "HandActivatedPreplay";
inline constexpr const char* handInteriorActivatedPreplay = "HandInteriorActivatedPreplay";
// Present after a restaurant was bought, until the next restaurant-unlocked popup.
inline constexpr const char* unlockRestaurantFromPurchase = "UnlockRestaurantFromPurchase";
// The world map: the first launch's mark, and purchases that stop the map's offers (the game
// never writes those three).
inline constexpr const char* alreadyStarted = "AlreadyStarted";
inline constexpr const char* mapPromoWeekendIap = "MapPromoWeekendIap";
inline constexpr const char* mapPromoIap = "MapPromoIap";
inline constexpr const char* kitchenPromoIap = "KitchenPromoIap";

// The tutorials: the map's and the interior scene's finished marks, the resume marks of the
// guided taps ("TutMap_startFromNext5"), and the step at which a tutorial ends by itself.
inline constexpr const char* tutMap1 = "TutMap1";
inline constexpr const char* tutMap2 = "TutMap2";
inline constexpr const char* tutInteriorUpgrade = "TutInteriorUpgrade";
inline constexpr const char* autoHideAfterNextStep = "AutoHideAfterNextStep";
inline std::string mapResumeMark(int step) {
    return "TutMap_startFromNext" + std::to_string(step);
}
inline std::string interiorResumeMark(int step) {
    return "TutInteriorUpgrade_startFromNext" + std::to_string(step);
}
// "TutRes1Level2startFromNext9".
inline std::string levelResumeMark(int restaurantNumber, int level, int step) {
    return tutorialDone(restaurantNumber, level) + "startFromNext" + std::to_string(step);
}
// The achievements list: "Achievement_7" (absent open, 1 reached, 2 claimed), and the mark of
// a first purchase (nothing in the game sets it).
inline constexpr const char* achievementPrefix = "Achievement_";
inline std::string achievement(int index) {
    return achievementPrefix + std::to_string(index);
}
inline constexpr const char* firstIapPurchase = "FirstIapPurchase";
// The background music's on/off switch: an int, 1 on, 0 off.
inline constexpr const char* enabledSound = "enabledSound";

// The fortune wheel: the day (since 1970-01-01 UTC) its free spin was last taken.
inline constexpr const char* wheelFreeSpinDay = "WheelFreeSpinDay";
// The daily calendar and the social, rating and cross-promotion hooks: the last claim's
// round-trip time, the last day claimed, the debug offset in hours, the claimed coins, the
// like reward, the cross-promotion button's starts.
inline constexpr const char* lastRewardTime = "LastRewardTime";
inline constexpr const char* lastReward = "LastReward";
inline constexpr const char* debugTime = "DebugTime";
inline constexpr const char* myRewardKey = "MY_REWARD_KEY";
inline constexpr const char* fbAlreadyLiked = "FB_ALREADY_LIKED";
inline constexpr const char* fbLoggedIn = "FB_LOGGED_IN";
inline constexpr const char* showMoreGames = "ShowMoreGames";
inline constexpr const char* showMoreGamesBtnClicked = "ShowMoreGamesBtnClicked";

// The settings popup: the text size, an int percentage of the designed size (100, 125, 150).
inline constexpr const char* textSize = "TextSize";

}  // namespace game::keys
