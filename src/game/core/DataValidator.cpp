#include "game/core/DataValidator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <set>
#include <sstream>

#include "game/core/GameConstant.h"
#include "game/core/LevelDataLoader.h"
#include "game/meta/InteriorDataLoader.h"

namespace game {
namespace {

using GC = GameConstant;

// Lines of one file's report: "<file>: <entry>: <message>".
class Report {
public:
    explicit Report(std::string_view fileName) : fileName_(fileName) {}

    void add(std::string_view entry, std::string_view message) {
        lines_.push_back((entry.empty() ? std::string(fileName_) : entryContext(fileName_, entry)) +
                         ": " + std::string(message));
    }
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::string_view fileName_;
    std::vector<std::string> lines_;
};

template <class T>
std::string shown(T value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// --- What each kitchen can make ------------------------------------------------------------

// An orderable dish of a restaurant's recipe catalogue: per recipe step, the level of the
// restaurant from which the kitchen can make each stage, in catalogue order. Small orders
// (cookie types) are never drawn into an order and are not listed.
struct MenuDish {
    std::string_view DishName;
    std::vector<std::vector<int>> stageUnlockLevels;
};

constexpr int kAlways = 1;  // the pans and machines every level of the restaurant has

const std::vector<MenuDish>& menuOf(std::size_t restaurant) {
    static const std::array<std::vector<MenuDish>, GC::RestaurantsNumber> kMenus{{
        {
            {"burgerDish",
             {{kAlways},
              {GC::tomatoUnlockLevel, GC::lettuceUnlockLevel},
              {GC::tomatoUnlockLevel, GC::lettuceUnlockLevel}}},
            {"hotdogDish",
             {{GC::hotdogUnlockLevel},
              {GC::mustardAndKetchupUnlockLevel, GC::mustardAndKetchupUnlockLevel},
              {GC::mustardAndKetchupUnlockLevel, GC::mustardAndKetchupUnlockLevel}}},
            {"FryDish", {{GC::friesUnlockLevel}}},
            {"ColaDish", {{kAlways}}},
        },
        {
            {"pastaDish",
             {{kAlways},
              {GC::cheeseUnlockLevel, GC::herbsUnlockLevel, GC::mayoUnlockLevel,
               GC::chilliUnlockLevel},
              {GC::herbsUnlockLevel, GC::herbsUnlockLevel, GC::mayoUnlockLevel,
               GC::chilliUnlockLevel, GC::chilliUnlockLevel, GC::chilliUnlockLevel}}},
            {"fishDish",
             {{GC::salmonUnlockLevel},
              {GC::lemonUnlockLevel, GC::mayoUnlockLevel, GC::herbsUnlockLevel},
              {GC::mayoUnlockLevel, GC::herbsUnlockLevel, GC::chilliUnlockLevel}}},
            {"SoupDish", {{GC::soupUnlockLevel}, {GC::herbsUnlockLevel, GC::chilliUnlockLevel}}},
            {"CoffeeDish", {{kAlways}}},
        },
        {
            {"SpringRollsDish",
             {{kAlways},
              {GC::riceUnlockLevel, GC::tomatoSauceUnlockLevel, GC::chineseMayoUnlockLevel,
               GC::soySauceUnlockLevel},
              {GC::tomatoSauceUnlockLevel, GC::chineseMayoUnlockLevel, GC::chineseMayoUnlockLevel,
               GC::soySauceUnlockLevel, GC::broccoliUnlockLevel, GC::broccoliUnlockLevel},
              {GC::broccoliUnlockLevel, GC::broccoliUnlockLevel, GC::broccoliUnlockLevel}}},
            {"ChickenWingsDish",
             {{GC::chickenWingsUnlockLevel},
              {GC::tomatoSauceUnlockLevel, GC::chineseMayoUnlockLevel, GC::soySauceUnlockLevel},
              {GC::chineseMayoUnlockLevel, GC::soySauceUnlockLevel, GC::soySauceUnlockLevel}}},
            {"ShrimpsDish",
             {{GC::shrimpsUnlockLevel},
              {GC::chineseMayoUnlockLevel, GC::soySauceUnlockLevel, GC::broccoliUnlockLevel},
              {GC::soySauceUnlockLevel, GC::broccoliUnlockLevel, GC::broccoliUnlockLevel}}},
            {"SoupDish", {{GC::chineseSoupUnlockLevel}, {GC::broccoliUnlockLevel}}},
            {"ChineseTeaDish", {{kAlways}}},
        },
        {
            {"SquaredWafflesDish",
             {{kAlways},
              {GC::strawberryUnlockLevel, GC::honeyUnlockLevel, GC::creamUnlockLevel,
               GC::tubeCreamUnlockLevel, GC::blueberryUnlockLevel, GC::raspberryUnlockLevel},
              {GC::honeyUnlockLevel, GC::creamUnlockLevel, GC::creamUnlockLevel,
               GC::tubeCreamUnlockLevel, GC::tubeCreamUnlockLevel, GC::blueberryUnlockLevel,
               GC::blueberryUnlockLevel, GC::raspberryUnlockLevel},
              {GC::creamUnlockLevel, GC::tubeCreamUnlockLevel, GC::tubeCreamUnlockLevel,
               GC::blueberryUnlockLevel, GC::blueberryUnlockLevel, GC::blueberryUnlockLevel,
               GC::blueberryUnlockLevel, GC::raspberryUnlockLevel, GC::raspberryUnlockLevel},
              {GC::tubeCreamUnlockLevel, GC::blueberryUnlockLevel, GC::raspberryUnlockLevel,
               GC::raspberryUnlockLevel}}},
            {"RoundWafflesDish",
             {{GC::roundWaffleUnlockLevel},
              {GC::honeyUnlockLevel, GC::honeyUnlockLevel, GC::creamUnlockLevel,
               GC::tubeCreamUnlockLevel, GC::blueberryUnlockLevel, GC::raspberryUnlockLevel},
              {GC::honeyUnlockLevel, GC::creamUnlockLevel, GC::creamUnlockLevel,
               GC::tubeCreamUnlockLevel, GC::blueberryUnlockLevel, GC::raspberryUnlockLevel},
              {GC::tubeCreamUnlockLevel, GC::blueberryUnlockLevel, GC::blueberryUnlockLevel,
               GC::raspberryUnlockLevel}}},
            {"ShakeDish",
             {{kAlways},
              {GC::creamUnlockLevel, GC::blueberryUnlockLevel, GC::raspberryUnlockLevel}}},
        },
    }};
    return kMenus.at(restaurant);
}

const MenuDish* findDish(const std::vector<MenuDish>& menu, std::string_view name) {
    const auto it = std::find_if(menu.begin(), menu.end(),
                                 [&](const MenuDish& dish) { return dish.DishName == name; });
    return it == menu.end() ? nullptr : &*it;
}

// --- Levels --------------------------------------------------------------------------------

bool isRemoved(const LevelDB& level, std::string_view dish) {
    return std::any_of(level.ExcludedFood.begin(), level.ExcludedFood.end(), [&](const auto& rule) {
        return rule.removeAllLevels && rule.DishName == dish;
    });
}

// The step and the number of leading stages an order of `dish` drawn at `step` ends up with,
// applying the level's rules the way the order draw does (0 stages: no limit).
std::pair<int, int> drawnStep(const LevelDB& level, std::string_view dish, int step) {
    for (const auto& rule : level.ExcludedFood) {
        if (rule.DishName != dish) continue;
        if (rule.maxLevelNumber > 0 && rule.maxLevelNumber < step) step = rule.maxLevelNumber;
        if (rule.maxFoodStageNumber > 0) return {step, rule.maxFoodStageNumber};
    }
    return {step, 0};
}

// Every order the draw can make must have a dish to choose and be within the kitchen of the
// level (its position in the restaurant).
void checkOrders(const LevelDB& level, const std::vector<MenuDish>& menu, int levelNumber,
                 const std::string& entry, Report& report) {
    std::size_t longest = 0;
    for (const auto& dish : menu) longest = std::max(longest, dish.stageUnlockLevels.size());
    const int lastStep = static_cast<int>(
        std::min<std::int64_t>(level.maxFoodId, static_cast<std::int64_t>(longest) + 1));
    std::set<std::string_view> reported;
    for (int step = 1; step <= lastStep; ++step) {
        bool anyCandidate = false;
        for (const auto& dish : menu) {
            if (dish.stageUnlockLevels.size() < static_cast<std::size_t>(step) ||
                isRemoved(level, dish.DishName)) {
                continue;
            }
            anyCandidate = true;
            if (reported.contains(dish.DishName)) continue;
            const auto [drawn, stageLimit] = drawnStep(level, dish.DishName, step);
            const auto& stages = dish.stageUnlockLevels[drawn - 1];
            const std::size_t count =
                stageLimit > 0 ? std::min<std::size_t>(stageLimit, stages.size()) : stages.size();
            for (std::size_t stage = 0; stage < count; ++stage) {
                if (stages[stage] <= levelNumber) continue;
                report.add(entry, "orders may ask for " + std::string(dish.DishName) + " at step " +
                                      std::to_string(drawn) + ", stage " +
                                      std::to_string(stage + 1) +
                                      ", which this kitchen offers from level " +
                                      std::to_string(stages[stage]));
                reported.insert(dish.DishName);
                break;
            }
        }
        if (!anyCandidate) {
            report.add(entry, "maxFoodId (" + std::to_string(level.maxFoodId) +
                                  ") lets orders ask for step " + std::to_string(step) +
                                  ", but no dish left to order has " + std::to_string(step) +
                                  " steps");
            return;
        }
    }
}

void checkExcludedFood(const LevelDB& level, std::size_t restaurant, const std::string& entry,
                       Report& report) {
    for (std::size_t i = 0; i < level.ExcludedFood.size(); ++i) {
        const auto& rule = level.ExcludedFood[i];
        const std::string ruleEntry = entryName(entry, "ExcludedFood", i);
        if (!findDish(menuOf(restaurant), rule.DishName)) {
            report.add(ruleEntry, "DishName \"" + rule.DishName + "\" is not a dish of " +
                                      std::string(GC::RESTAURANT_NAME[restaurant]));
        }
        if (rule.maxLevelNumber < 0) {
            report.add(ruleEntry, "maxLevelNumber (" + std::to_string(rule.maxLevelNumber) +
                                      ") must not be negative");
        }
        if (rule.maxFoodStageNumber < 0) {
            report.add(ruleEntry, "maxFoodStageNumber (" + std::to_string(rule.maxFoodStageNumber) +
                                      ") must not be negative");
        }
    }
}

// Seconds between customers of a timed level: the customer-count pause ceiling in the first
// restaurant, a fixed 6 seconds in the others.
int timedReleaseSeconds(std::size_t restaurant) {
    return restaurant == 0 ? GC::customerInvokeMaxTime : 6;
}

void checkCustomersAndTime(const LevelDB& level, std::size_t restaurant, const std::string& entry,
                           Report& report) {
    if (level.levelType < 1 || level.levelType > 4) {
        report.add(entry, "levelType (" + std::to_string(level.levelType) + ") must be 1 to 4");
    }
    if (level.levelTime < 0) {
        report.add(entry,
                   "levelTime (" + std::to_string(level.levelTime) + ") must not be negative");
    } else if (level.levelTime == 0) {
        if (level.levelType == 2) {
            report.add(entry, "levelType 2 is a timed goal but levelTime is 0");
        }
        if (level.customerNbr < 1) {
            report.add(entry, "customerNbr (" + std::to_string(level.customerNbr) +
                                  ") must be at least 1 when levelTime is 0");
        }
    } else {
        // A timed level is also decided once all of its customers have come and gone: there
        // must be more than the clock (with the extra-time offer) lets in.
        const std::int64_t arrivals =
            (static_cast<std::int64_t>(level.levelTime) + GC::customerBuyTimeRecieve) /
                timedReleaseSeconds(restaurant) +
            1;
        if (level.customerNbr <= arrivals) {
            report.add(entry, "customerNbr (" + std::to_string(level.customerNbr) +
                                  ") must exceed the " + std::to_string(arrivals) +
                                  " customers who can come within levelTime (" +
                                  std::to_string(level.levelTime) +
                                  ") and the extra time, or the level ends before its clock");
        }
    }
    if (level.customerWaitingTime < 1) {
        report.add(entry, "customerWaitingTime (" + std::to_string(level.customerWaitingTime) +
                              ") must be positive");
    }
}

void checkRewards(const LevelDB& level, const std::string& entry, Report& report) {
    if (level.gems < 2) {
        report.add(entry, "gems (" + std::to_string(level.gems) +
                              ") must be at least 2: one star pays 2 fewer");
    }
    if (level.star1 <= 0) {
        report.add(entry, "star1 (" + std::to_string(level.star1) + ") must be positive");
    }
    if (level.star2 < level.star1) {
        report.add(entry, "star2 (" + std::to_string(level.star2) + ") is below star1 (" +
                              std::to_string(level.star1) + ")");
    }
    if (level.star3 < level.star2) {
        report.add(entry, "star3 (" + std::to_string(level.star3) + ") is below star2 (" +
                              std::to_string(level.star2) + ")");
    }
}

void checkLevel(const LevelDB& level, std::size_t restaurant, std::size_t index, Report& report) {
    const std::string entry = entryName(entryName("", "restaurant", restaurant), "level", index);
    const int levelNumber = static_cast<int>(index) + 1;
    if (level.LevelNumber != levelNumber) {
        report.add(entry, "LevelNumber is " + std::to_string(level.LevelNumber) + ", expected " +
                              std::to_string(levelNumber));
    }
    checkRewards(level, entry, report);
    checkCustomersAndTime(level, restaurant, entry, report);
    if (level.maxDishesPerCustomer < 1 || level.maxDishesPerCustomer > 3) {
        report.add(entry, "maxDishesPerCustomer (" + std::to_string(level.maxDishesPerCustomer) +
                              ") must be 1, 2 or 3");
    }
    checkExcludedFood(level, restaurant, entry, report);
    if (level.maxFoodId < 1) {
        report.add(entry, "maxFoodId (" + std::to_string(level.maxFoodId) + ") must be at least 1");
    } else {
        checkOrders(level, menuOf(restaurant), levelNumber, entry, report);
    }
}

// --- Interior ------------------------------------------------------------------------------

void checkInteriorLevel(const InteriorUpgradeInfo& info, const InteriorUpgradeInfo* below,
                        const std::string& entry, Report& report) {
    const auto check = [&](std::string_view field, auto InteriorUpgradeInfo::*member,
                           bool mustNotFall) {
        const auto value = info.*member;
        if (value < 0) {
            report.add(entry, std::string(field) + " (" + shown(value) + ") must not be negative");
        } else if (mustNotFall && below && value < below->*member) {
            report.add(entry, std::string(field) + " (" + shown(value) + ") is below level " +
                                  std::to_string(below->LevelNumber) + "'s (" +
                                  shown(below->*member) + ")");
        }
    };
    check("coins", &InteriorUpgradeInfo::coins, false);
    check("gems", &InteriorUpgradeInfo::gems, false);
    check("xp", &InteriorUpgradeInfo::xp, false);
    // A level bought must never give less than the one before it.
    check("extracoins", &InteriorUpgradeInfo::extracoins, true);
    check("extratime", &InteriorUpgradeInfo::extratime, true);
    check("tipamount", &InteriorUpgradeInfo::tipamount, true);
    check("waitingtime", &InteriorUpgradeInfo::waitingtime, true);
}

void checkInteriorItem(const InteriorUpgradeLevel& item, const std::string& entry, Report& report) {
    constexpr std::size_t kLevels = GC::maxInteriorUpgradeLevelPerItem + 1;
    if (item.levelNumber.size() != kLevels) {
        report.add(entry, "levelNumber has " + std::to_string(item.levelNumber.size()) +
                              " levels, expected " + std::to_string(kLevels) + " (0 to " +
                              std::to_string(kLevels - 1) + ")");
    }
    for (std::size_t level = 0; level < item.levelNumber.size(); ++level) {
        const auto& info = item.levelNumber[level];
        const std::string levelEntry = entry + ", level " + std::to_string(level);
        if (info.LevelNumber != static_cast<int>(level)) {
            report.add(levelEntry, "LevelNumber is " + std::to_string(info.LevelNumber) +
                                       ", expected " + std::to_string(level));
            continue;
        }
        checkInteriorLevel(info, level > 0 ? &item.levelNumber[level - 1] : nullptr, levelEntry,
                           report);
    }
}

void checkInteriorRestaurant(const InteriorUpgrade& restaurant, std::size_t index, Report& report) {
    const std::string entry = entryName("", "restaurant", index);
    if (restaurant.RestaurantNumber != std::to_string(index + 1)) {
        report.add(entry, "RestaurantNumber is \"" + restaurant.RestaurantNumber +
                              "\", expected \"" + std::to_string(index + 1) + "\"");
    }
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < restaurant.levelDB.size(); ++i) {
        const auto& item = restaurant.levelDB[i];
        const std::string itemEntry = entryName(entry, "item", i);
        const bool known = std::find(kInteriorItemNames.begin(), kInteriorItemNames.end(),
                                     item.InteriorName) != kInteriorItemNames.end();
        if (!known) {
            report.add(itemEntry, "InteriorName \"" + item.InteriorName +
                                      "\" is not one of Aquarium, TV, Tables, Plants");
        } else if (!seen.insert(item.InteriorName).second) {
            report.add(itemEntry, "\"" + item.InteriorName + "\" is listed twice");
        } else {
            checkInteriorItem(item, entry + ", " + item.InteriorName, report);
        }
    }
    for (const auto name : kInteriorItemNames) {
        if (!seen.contains(name)) report.add(entry, "levelDB lacks \"" + std::string(name) + "\"");
    }
}

// The loader's errors when the file could not be read as records, else the checks' lines.
template <class T, class Check>
std::vector<std::string> loadedAndChecked(const LoadedData<T>& loaded, Check check) {
    return loaded.ok() ? check(loaded.data) : loaded.errors;
}

// Checks `loaded`, adds its lines to `errors` and hands its records over.
template <class T, class Check>
T keepChecked(LoadedData<T> loaded, Check check, std::vector<std::string>& errors) {
    std::vector<std::string> lines = loadedAndChecked(loaded, check);
    errors.insert(errors.end(), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
    return std::move(loaded.data);
}

}  // namespace

std::vector<std::string> checkLevelDatabase(const std::vector<RestaurantDB>& restaurants) {
    Report report(kLevelsFile);
    if (restaurants.size() != GC::RestaurantsNumber) {
        report.add("", "restaurantDB has " + std::to_string(restaurants.size()) +
                           " restaurants, expected " + std::to_string(GC::RestaurantsNumber));
    }
    const std::size_t known = std::min<std::size_t>(restaurants.size(), GC::RestaurantsNumber);
    for (std::size_t r = 0; r < known; ++r) {
        const auto& restaurant = restaurants[r];
        const std::string entry = entryName("", "restaurant", r);
        if (restaurant.RestaurantName != GC::RESTAURANT_NAME[r]) {
            report.add(entry, "RestaurantName is \"" + restaurant.RestaurantName +
                                  "\", expected \"" + std::string(GC::RESTAURANT_NAME[r]) + "\"");
        }
        const auto expected = static_cast<std::size_t>(GC::RESTAURANT_MAX_LEVELS[r]);
        if (restaurant.levelDB.size() != expected) {
            report.add(entry, "levelDB has " + std::to_string(restaurant.levelDB.size()) +
                                  " levels, expected " + std::to_string(expected));
        }
        for (std::size_t l = 0; l < restaurant.levelDB.size(); ++l) {
            checkLevel(restaurant.levelDB[l], r, l, report);
        }
    }
    return report.take();
}

std::vector<std::string> checkInteriorTable(const std::vector<InteriorUpgrade>& restaurants) {
    Report report(kInteriorFile);
    if (restaurants.size() != GC::RestaurantsNumber) {
        report.add("", "InteriorUpgrade has " + std::to_string(restaurants.size()) +
                           " restaurants, expected " + std::to_string(GC::RestaurantsNumber));
    }
    for (std::size_t r = 0; r < restaurants.size(); ++r) {
        checkInteriorRestaurant(restaurants[r], r, report);
    }
    return report.take();
}

std::vector<std::string> validateLevelsJson(std::string_view jsonText) {
    return loadedAndChecked(parseLevelDatabase(jsonText), checkLevelDatabase);
}

std::vector<std::string> validateInteriorJson(std::string_view jsonText) {
    return loadedAndChecked(parseInteriorTable(jsonText), checkInteriorTable);
}

CheckedDataDirectory loadCheckedDataDirectory(const std::filesystem::path& directory) {
    CheckedDataDirectory result;
    result.levels =
        keepChecked(loadLevelDatabase(directory / kLevelsFile), checkLevelDatabase, result.errors);
    result.interior =
        keepChecked(loadInteriorTable(directory / kInteriorFile), checkInteriorTable, result.errors);
    return result;
}

std::vector<std::string> validateDataDirectory(const std::filesystem::path& directory) {
    return loadCheckedDataDirectory(directory).errors;
}

}  // namespace game
