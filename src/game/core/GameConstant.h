/*
 * Gathers the game's tuning numbers as compile-time constants of a class that is used as a named
 * scope, so they can size arrays and take part in static assertions. Two things can change at run
 * time: RESTAURANT_MAX_LEVELS_OVERALL, which is a plain mutable static, and the texts, which
 * setText replaces and text reads back. The per-restaurant tables take their length from
 * RestaurantsNumber. Since std::array fills missing entries with zero or empty values, raising
 * that number compiles even where a table has not been extended, so the tables must be changed
 * together with it.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/core/TextSettings.h"

namespace game {

// The game's fixed tuning table. Restaurant-indexed arrays are indexed by restaurant number - 1.
class GameConstant {
public:
    // Everything here is static; the deleted constructor keeps anyone from creating an object that
    // would hold nothing.
    GameConstant() = delete;

    // Restaurants and sizes.
    static constexpr int RestaurantsNumber = 4;
    // The views point at string literals, which live as long as the program, so a name can be kept
    // without copying it.
    static constexpr std::array<std::string_view, RestaurantsNumber> RESTAURANT_NAME{
        "CRISPY RESTAURANT", "BAKERY RESTAURANT", "CHINESE RESTAURANT", "PANCAKES RESTAURANT"};
    // Levels count from 1, so an entry is both the number of levels and the number of the last
    // one. isLastLevel compares against it directly.
    static constexpr std::array<int, RestaurantsNumber> RESTAURANT_MAX_LEVELS{30, 30, 30, 30};
    // `level` is the last of restaurant `restaurant` (false for a restaurant that is none).
    static constexpr bool isLastLevel(int restaurant, int level) {
        // The range test has to come first, because && then skips the array read for a bad
        // restaurant number. isLastLevel(2, 30) reads index 1, finds 30 and is true;
        // isLastLevel(5, 30) is false without reading. Restaurant 0 would otherwise turn into a
        // huge unsigned index.
        return restaurant >= 1 && restaurant <= RestaurantsNumber &&
               level == RESTAURANT_MAX_LEVELS[static_cast<std::size_t>(restaurant - 1)];
    }
    // Level buttons on the map strip.
    static inline int RESTAURANT_MAX_LEVELS_OVERALL = 30;
    // Unlike the other per-restaurant tables, the entries differ here, so the restaurant number
    // has to be turned into the right index: restaurant 3 reads index 2 and gets 14, restaurant 4
    // reads index 3 and gets 10.
    static constexpr std::array<int, RestaurantsNumber> RESTAURANT_MAX_KITCHEN_UPGRADES{12, 12, 14,
                                                                                        10};
    // Each total is the four interior items times maxInteriorUpgradeLevelPerItem: 4 x 3 = 12.
    // Changing the limit per item means changing these totals as well.
    static constexpr std::array<int, RestaurantsNumber> RESTAURANT_MAX_INTERIOR_UPGRADES{12, 12, 12,
                                                                                         12};
    // Items start at level 0, so the interior table has four levels per item, 0 to 3, while just
    // three of them are upgrades.
    static constexpr int maxInteriorUpgradeLevelPerItem = 3;
    // Row = restaurant number - 2 (restaurant 1 is always open); column 0 coins, 1 gems.
    static constexpr std::array<std::array<int, 2>, RestaurantsNumber - 1> RestaurantUnlockPrice{{
        {5000, 400},
        {10000, 750},
        {25000, 1200},
    }};

    // Level play.
    static constexpr float CUSTOMER_SPEED = 1.0f;    // world units per second
    // Paired with customerInvokeMaxTime as a half-open range: a draw of whole seconds from it
    // gives 6 or 7, not 8. The lower bound must stay below the upper one, or the range is empty.
    static constexpr int customerInvokeTime = 6;     // seconds, inclusive
    static constexpr int customerInvokeMaxTime = 8;  // seconds, exclusive
    static constexpr int standardTipBonus = 1;
    static constexpr int comboDishesCoins = 2;
    // A float in seconds, like GameSetting::countComboTimer, which holds the time left in the
    // running combo.
    static constexpr float comboMaxTime = 4.0f;  // seconds
    static constexpr int comboMaxMultiplier = 6;
    static constexpr int comboMaxMultiplierGold = 6;
    static constexpr int TIME_SMALL_BANNER = 7;  // seconds
    static constexpr double cookieChance = 0.3;
    static constexpr int BURN_FOOD_VALUE = 2;
    static constexpr double dishesBonusPercentage = 0.25;
    static constexpr int customerBuyTimeGems = 10;
    static constexpr int customerBuyTimeRecieve = 30;  // seconds
    // Extra time raises GameSetting::CUS_NUM, so code that needs the count from before the offer
    // must not take it from there.
    static constexpr int customerBuyTimeCustomers = 2;
    static constexpr int LIFE_GEMS_COST = 10;
    static constexpr int SHOW_ADS_LEVEL = 3;

    // Boosters.
    static constexpr int noBurnBoostLevelShow = 5;
    static constexpr int profitBoostLevelShow = 6;
    // The second this booster takes off the cooking clocks is not set in this class: it is
    // kFastCookSeconds in DataValidator.h, where the data checks use it too.
    static constexpr int fastCookBoostLevelShow = 7;
    static constexpr int noBurnBoostGemCost = 30;
    static constexpr int profitBoostGemCost = 35;
    static constexpr int fastCookBoostGemCost = 15;
    // Set against the gem costs above, three per purchase come to 10 gems apiece for noBurnBoost
    // (30 / 3) and 5 for fastCookBoost (15 / 3). Changing the amount changes the price of a single
    // use.
    static constexpr int noBurnBoostValueOnPurchase = 3;
    static constexpr int profitBoostValueOnPurchase = 3;
    static constexpr int fastCookBoostValueOnPurchase = 3;
    static constexpr int profitBoostMultiplier = 2;

    // Economy and player level.
    static constexpr int STARTING_COINS = 800;
    // Equal to LIFE_GEMS_COST and to customerBuyTimeGems, so the starting gems cover one of the
    // two, once. They fall short of the cheapest booster, which costs 15.
    static constexpr int STARTING_GEMS = 10;
    static constexpr int REWARDED_COINS = 100;
    static constexpr int REWARDED_GEMS = 1;
    static constexpr int maxXPLevel = 50;
    static constexpr double XPGrowthModifier = 1.3;
    static constexpr int XPCoinsLevelBonus = 100;
    static constexpr int XPGemsLevelBonus = 1;
    static constexpr int FB_CONNECT_COINS = 100;
    static constexpr int FB_CONNECT_GEMS = 1;
    static constexpr int FB_LIKE_COINS = 200;
    static constexpr int FB_LIKE_GEMS = 1;
    static constexpr int FB_SHARE_COINS = 300;
    static constexpr int FB_SHARE_GEMS = 1;
    static constexpr int FB_INVITE_COINS = 400;
    static constexpr int FB_INVITE_GEMS = 1;

    // Offer chances: an offer shows when a uniform draw in [0, 1) is below its chance.
    static constexpr double winIapChance = 0.3;
    // The draw can be 0 but does not reach 1, and the comparison is strict, so a chance of 0.0
    // never shows an offer and 1.0 always does. At 0.3, about three draws in ten succeed.
    static constexpr double mapIapChance = 0.3;
    static constexpr double mapKitchenIapChance = 0.3;
    static constexpr double mapWeekendIapChance = 0.35;
    static constexpr double mapMasterChefIapChance = 0.3;

    // Offer pack contents; the store product ids are text settings.
    static constexpr int IAP_GEMS1_VALUE = 50;
    static constexpr int IAP_GEMS2_VALUE = 100;
    static constexpr int IAP_GEMS3_VALUE = 200;
    static constexpr int IAP_COINS1_VALUE = 1000;
    static constexpr int IAP_COINS2_VALUE = 2000;
    static constexpr int IAP_COINS3_VALUE = 3000;
    static constexpr int IAP_KITCHEN_PACK_GEMS_VALUE = 500;
    static constexpr int IAP_KITCHEN_PACK_COINS_VALUE = 10000;
    static constexpr int IAP_KITCHEN_PACK_BOOSTERS_VALUE = 3;
    static constexpr int IAP_RESTAURANT_PACK_GEMS_VALUE = 1000;
    static constexpr int IAP_RESTAURANT_PACK_COINS_VALUE = 20000;
    static constexpr int IAP_MEGACHEF_PACK_GEMS_VALUE = 2500;
    static constexpr int IAP_MEGACHEF_PACK_COINS_VALUE = 40000;
    static constexpr int IAP_BEGINNER_PACK_GEMS_VALUE = 200;
    static constexpr int IAP_BEGINNER_PACK_COINS_VALUE = 4000;
    static constexpr int IAP_SOUSCHEF_PACK_GEMS_VALUE = 450;
    static constexpr int IAP_SOUSCHEF_PACK_COINS_VALUE = 4500;
    static constexpr int IAP_SOUSCHEF_PACK_BOOSTERS_VALUE = 3;
    static constexpr int IAP_WEEKEND_PACK_GEMS_VALUE = 150;
    static constexpr int IAP_WEEKEND_PACK_COINS_VALUE = 1500;
    static constexpr int IAP_MASTER_CHEF_GEMS_VALUE = 9999;
    static constexpr int IAP_MASTER_CHEF_COINS_VALUE = 99999;
    static constexpr int IAP_MASTER_CHEF_BOOSTERS_VALUE = 3;
    static constexpr int IAP_CHEF_FOR_LIFE_GEMS_VALUE = 9999;
    static constexpr int IAP_CHEF_FOR_LIFE_COINS_VALUE = 99999;
    static constexpr int IAP_CHEF_FOR_LIFE_BOOSTERS_VALUE = 3;

    // Price labels shown on the packs.
    static constexpr std::string_view IAP_GEMS1_PRICE = "0.99";
    // The labels are plain text without a currency sign and are separate from the contents above:
    // changing a pack's value leaves its label as it is, and the other way round.
    static constexpr std::string_view IAP_GEMS2_PRICE = "2.99";
    static constexpr std::string_view IAP_GEMS3_PRICE = "4.99";
    static constexpr std::string_view IAP_COINS1_PRICE = "0.99";
    static constexpr std::string_view IAP_COINS2_PRICE = "2.99";
    static constexpr std::string_view IAP_COINS3_PRICE = "4.99";
    static constexpr std::string_view IAP_KITCHEN_PACK_PRICE = "14.99";
    static constexpr std::string_view IAP_RESTAURANT_PACK_PRICE = "24.99";
    static constexpr std::string_view IAP_MEGACHEF_PACK_PRICE = "39.99";
    static constexpr std::string_view IAP_BEGINNER_PACK_PRICE = "4.99";
    static constexpr std::string_view IAP_SOUSCHEF_PACK_PRICE = "9.99";
    static constexpr std::string_view IAP_WEEKEND_PACK_PRICE = "2.99";

    // Tips shown one at a time on the loading screen.
    static constexpr std::array<std::string_view, 5> LoadingDescriptions{
        "Upgrade your Kitchen Appliances to cook more Food!",
        "Upgrade your Restaurant Interior to get Bonuses & Faster Cooking time!",
        "Login with Facebook & play with friends & get extra coins!",
        "Watch Videos in the Map Area & get free coins & gems!",
        "Young Chef are you ready for a Cooking Sprint?",
    };

    // Row i pays achievement i: coins, gems, experience.
    static constexpr std::array<std::array<int, 3>, 24> AchievementList{{
        {100, 2, 10},     // 0
        {200, 3, 25},     // 1
        {300, 3, 40},     // 2
        {400, 3, 55},     // 3
        {300, 2, 40},     // 4
        {400, 3, 50},     // 5
        {500, 3, 60},     // 6
        {300, 2, 40},     // 7
        {400, 3, 50},     // 8
        {500, 3, 60},     // 9
        {1000, 15, 100},  // 10
        {300, 4, 60},     // 11
        {400, 3, 70},     // 12
        {600, 2, 80},     // 13
        {300, 3, 50},     // 14
        {400, 4, 60},     // 15
        {500, 4, 70},     // 16
        {300, 2, 40},     // 17
        {500, 3, 50},     // 18
        {700, 10, 90},    // 19
        {300, 3, 30},     // 20
        {500, 3, 50},     // 21
        {700, 6, 70},     // 22
        {1000, 7, 100},   // 23
    }};

    // The level (within each restaurant) from which an ingredient or extra food is offered.
    static constexpr int hotdogUnlockLevel = 2;
    // The thresholds are inclusive: 4 means absent in levels 1 to 3 and offered from level 4 on.
    // Level orders have to stay within what the kitchen offers at that level, which
    // checkLevelOrders checks, so raising a threshold can make existing level records fail.
    static constexpr int tomatoUnlockLevel = 4;
    static constexpr int mustardAndKetchupUnlockLevel = 3;
    static constexpr int lettuceUnlockLevel = 4;
    static constexpr int friesUnlockLevel = 2;
    static constexpr int cookiesUnlockLevel = 2;
    static constexpr int salmonUnlockLevel = 2;
    static constexpr int cookieCakeUnlockLevel = 2;
    static constexpr int soupUnlockLevel = 2;
    static constexpr int lemonUnlockLevel = 2;
    // Levels count from 1, so a threshold of 1 means offered from the restaurant's first level.
    static constexpr int cheeseUnlockLevel = 1;
    static constexpr int chilliUnlockLevel = 4;
    static constexpr int mayoUnlockLevel = 3;
    static constexpr int herbsUnlockLevel = 3;
    static constexpr int chickenWingsUnlockLevel = 2;
    // Cookie cake and soup have constants of their own for this restaurant. They equal the general
    // ones today, all being 2, but changing one does not move the other.
    static constexpr int chineseCookieCakeUnlockLevel = 2;
    static constexpr int chineseSoupUnlockLevel = 2;
    static constexpr int shrimpsUnlockLevel = 3;
    static constexpr int riceUnlockLevel = 1;
    static constexpr int broccoliUnlockLevel = 5;
    static constexpr int soySauceUnlockLevel = 4;
    static constexpr int tomatoSauceUnlockLevel = 2;
    static constexpr int chineseMayoUnlockLevel = 3;
    static constexpr int australianCookieCakeUnlockLevel = 2;
    static constexpr int roundWaffleUnlockLevel = 2;
    static constexpr int creamUnlockLevel = 3;
    static constexpr int honeyUnlockLevel = 2;
    static constexpr int tubeCreamUnlockLevel = 4;
    // This is the highest threshold in the list, so from level 6 on none of these foods is held
    // back by its level.
    static constexpr int raspberryUnlockLevel = 6;
    static constexpr int blueberryUnlockLevel = 5;
    static constexpr int strawberryUnlockLevel = 1;

    // Links, product ids and ad unit ids from data/settings.json. The app loads the file at
    // start and hands it over with setText; until then every text is empty.
    static const TextSettings& text();
    // Replaces all texts at once. text() refers to the same object for the whole run, so a
    // reference taken earlier shows the new settings, but pointers or views into the old strings
    // must not be kept across the call. There is no locking, so call it before other threads read
    // the texts.
    static void setText(TextSettings settings);
};

}  // namespace game
