/*
 * Keeps the player's choice of restaurant and level in the preference store and derives the keys
 * of the records and counters from it. The choice has to be stored first: each counter or record
 * call looks it up again, so changing it redirects later reads and writes to another restaurant's
 * keys. At level start the choice and the matching database record are copied into GameSetting,
 * and after a win the result goes back from GameSetting into the store. Running totals change
 * through one clamped add, addToStoredInt.
 */
#include "game/progress/LevelsSet.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameSetting.h"
#include "game/core/LevelDatabase.h"
#include "game/progress/StoreKeys.h"

namespace game {
namespace {

engine::PreferenceStore& prefs(engine::World& world) {
    return *world.preferences();
}

// Restaurants and levels count from 1, so a 0 read from the store means that nothing was chosen
// yet. Other values, negative ones included, pass through unchanged.
int storedOrOne(engine::World& world, const char* key) {
    const int value = prefs(world).getInt(key);
    return value == 0 ? 1 : value;
}

std::string starsKey(engine::World& world, int stars) {
    return keys::stars(LevelsSet::getCurrentRestaurant(world), stars);
}

// Two values go to two places each: the customer count to CUS_NUM and initialCustomerNumber, the
// highest food id to maxFoodId and NUM_FOOD. Keep both copies when changing either.
void copyLevelRecord(const LevelDB& level) {
    GameSetting::CUS_NUM = level.customerNbr;
    GameSetting::initialCustomerNumber = level.customerNbr;
    // The run starts with the level's gems already in the counter that the result record and
    // LevelResult::ofLevelInPlay read after it.
    GameSetting::Current_Gems = level.gems;
    GameSetting::TIME_LEVEL = level.levelTime;
    GameSetting::TIME_CUS = level.customerWaitingTime;
    GameSetting::STAR1 = level.star1;
    GameSetting::STAR2 = level.star2;
    GameSetting::STAR3 = level.star3;
    GameSetting::maxFoodId = level.maxFoodId;
    GameSetting::NUM_FOOD = level.maxFoodId;
    // The cast checks no range, so the database's numbers have to follow the order of the enum.
    GameSetting::levelType = static_cast<GameSetting::LevelType>(level.levelType);
    GameSetting::maxDishesPerCustomer = level.maxDishesPerCustomer;
    GameSetting::excludedFood = level.ExcludedFood;
}

}  // namespace

void LevelsSet::onEnable() {
    instance = handleAs<LevelsSet>();
}

void LevelsSet::SetCurrentRestaurant() {
    // The handle gives null when no map object is set; the stored choice then stays as it was.
    if (const engine::GameObject* mapRestaurant = MapRestaurant.get()) {
        SetCurrentRestaurant(world(), *mapRestaurant);
        return;
    }
    engine::log().error("LevelsSet: no MapRestaurant to take the restaurant from");
}

void LevelsSet::SetCurrentRestaurant(engine::World& world,
                                     const engine::GameObject& mapRestaurant) {
    SetCurrentRestaurant(world, mapRestaurant.name());
}

std::optional<int> LevelsSet::numberInName(std::string_view name) {
    const std::size_t first = name.find_first_of("0123456789");
    int number = 0;
    // The npos test must stay first, as it keeps the pointer sum within the name. Parsing starts
    // at a digit and stops at the first other character: "Level37b" gives 37, "Level-3" gives 3. A
    // run of digits too large for an int fails with an error code and counts as no number.
    if (first == std::string_view::npos ||
        std::from_chars(name.data() + first, name.data() + name.size(), number).ec != std::errc{}) {
        return std::nullopt;
    }
    return number;
}

void LevelsSet::SetCurrentRestaurant(engine::World& world, std::string_view mapObjectName) {
    const std::optional<int> restaurant = numberInName(mapObjectName);
    if (!restaurant) {
        engine::log().error("LevelsSet: no restaurant number in \"" + std::string(mapObjectName) +
                            "\"");
        return;
    }
    // Only the restaurant changes; the stored level stays, so a caller entering a level sets that
    // too. A name with the number 0 stores 0, which reads back as restaurant 1.
    prefs(world).setInt(keys::currentRestaurant, *restaurant);
}

int LevelsSet::getCurrentRestaurant(engine::World& world) {
    return storedOrOne(world, keys::currentRestaurant);
}

void LevelsSet::SetCurrentRestaurantLevel(engine::World& world, int CurrentLevel) {
    prefs(world).setInt(keys::currentRestaurantLevel, CurrentLevel);
}

int LevelsSet::getCurrentLevelRestaurant(engine::World& world) {
    return storedOrOne(world, keys::currentRestaurantLevel);
}

std::vector<int> LevelsSet::getCurrentLevelRestaurantArray(engine::World& world) {
    return prefs(world).getIntArray(
        keys::levelRecord(getCurrentRestaurant(world), getCurrentLevelRestaurant(world)));
}

// Overwrites the earlier record without comparing the two, so a caller that needs the difference
// to the best run reads LevelResult::stored first. The order of the values is the one stored()
// unpacks.
void LevelsSet::setCurrentLevelRestaurantArray(engine::World& world) {
    const std::array<int, 7> record{1,
                                    GameSetting::Current_Stars,
                                    GameSetting::Current_Coins,
                                    GameSetting::Current_XP,
                                    GameSetting::Current_Gems,
                                    GameSetting::customersServed,
                                    GameSetting::dishesServed};
    prefs(world).setIntArray(
        keys::levelRecord(getCurrentRestaurant(world), getCurrentLevelRestaurant(world)), record);
}

// NbrStars picks the counter and is not the amount added: 3 raises the count of three-star levels
// by one.
void LevelsSet::setStarsNbrLevels(engine::World& world, int NbrStars) {
    addToStoredInt(world, starsKey(world, NbrStars), 1);
}

int LevelsSet::getStarsNbrLevels(engine::World& world, int NbrStars) {
    return prefs(world).getInt(starsKey(world, NbrStars));
}

// Adds one on every call without looking at the level's record, so a replay of a won level must
// not call it again.
void LevelsSet::setNbrCompletedLevelsPerRestaurant(engine::World& world) {
    addToStoredInt(world, currentRestaurantKey(world, keys::levelsCompleted), 1);
}

int LevelsSet::getNbrCompletedLevelsPerRestaurant(engine::World& world) {
    return prefs(world).getInt(currentRestaurantKey(world, keys::levelsCompleted));
}

void LevelsSet::setTotalDishesServed(engine::World& world, int totalDishes) {
    addToStoredInt(world, currentRestaurantKey(world, keys::totalDishes), totalDishes);
}

int LevelsSet::getTotalDishesServed(engine::World& world) {
    return prefs(world).getInt(currentRestaurantKey(world, keys::totalDishes));
}

void LevelsSet::setTotalCustomersServed(engine::World& world, int totalCustomers) {
    addToStoredInt(world, currentRestaurantKey(world, keys::totalCustomers), totalCustomers);
}

int LevelsSet::getTotalCustomersServed(engine::World& world) {
    return prefs(world).getInt(currentRestaurantKey(world, keys::totalCustomers));
}

void LevelsSet::loadLevelGameplayInfo(engine::World& world) {
    const int restaurant = getCurrentRestaurant(world);
    const int level = getCurrentLevelRestaurant(world);
    // The choice is written after the reset, so the reset cannot wipe it, and the database record
    // is copied last, over the reset values.
    GameSetting::resetLevelState();
    GameSetting::currentRestaurant = restaurant;
    GameSetting::currentLevel = level;

    const GameLevelsDB* database = GameLevelsDB::instance(world);
    if (!database) {
        engine::log().error("LevelsSet: no level database in the scene for level " +
                            std::to_string(level) + " of restaurant " + std::to_string(restaurant));
    }
    // The database logs a level it does not have; the level then plays from the reset state.
    const LevelDB* record = database ? database->level(restaurant, level) : nullptr;
    if (record) copyLevelRecord(*record);
}

std::string LevelsSet::currentRestaurantKey(engine::World& world, std::string_view suffix) {
    return keys::restaurant(getCurrentRestaurant(world), suffix);
}

void LevelsSet::addToStoredInt(engine::World& world, std::string_view key, long long delta,
                               int lowest) {
    engine::PreferenceStore& store = prefs(world);
    // Summed in long long so that the addition cannot wrap before the clamp: 2147483000 + 1000
    // gives 2147484000, which is stored as 2147483647. With the default lowest a total may fall
    // below 0; a caller wanting a floor passes one.
    const long long sum = static_cast<long long>(store.getInt(key)) + delta;
    store.setInt(
        key, static_cast<int>(std::clamp<long long>(sum, lowest, std::numeric_limits<int>::max())));
}

}  // namespace game
