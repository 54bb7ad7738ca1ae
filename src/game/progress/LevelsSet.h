#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// Which restaurant and level the player has chosen or plays, the result record of every won
// level and a few running totals per restaurant, all kept in the preference store and read
// back on every call, so each screen sees the same values. Also the level start, which
// copies the chosen level's record into GameSetting.
class LevelsSet : public engine::Component {
public:
    // The component enabled last.
    static inline engine::Handle<LevelsSet> instance;
    // The map object of the restaurant the player picked; its name carries the number.
    engine::Handle<engine::GameObject> MapRestaurant;

    // Button handler: makes the restaurant of MapRestaurant the current one.
    void SetCurrentRestaurant();
    // The first run of digits in the name ("Restaurant3" -> 3) becomes the current
    // restaurant; a name without one logs an error and changes nothing.
    static void SetCurrentRestaurant(engine::World& world, std::string_view mapObjectName);
    static void SetCurrentRestaurant(engine::World& world, const engine::GameObject& mapRestaurant);
    // The first run of decimal digits in `name` ("Level37" -> 37); nothing without one.
    static std::optional<int> numberInName(std::string_view name);
    // 1 while nothing (or 0) is stored.
    static int getCurrentRestaurant(engine::World& world);
    static void SetCurrentRestaurantLevel(engine::World& world, int CurrentLevel);
    // 1 while nothing (or 0) is stored.
    static int getCurrentLevelRestaurant(engine::World& world);

    // The current level's result record: completed (1), stars, coins, experience, gems,
    // customers served, dishes served. Empty while the level was never won.
    static std::vector<int> getCurrentLevelRestaurantArray(engine::World& world);
    // Stores the current level's record from what GameSetting holds of the level just won.
    static void setCurrentLevelRestaurantArray(engine::World& world);

    // Counters of the current restaurant; the setters add to them.
    static void setStarsNbrLevels(engine::World& world, int NbrStars);
    static int getStarsNbrLevels(engine::World& world, int NbrStars);
    static void setNbrCompletedLevelsPerRestaurant(engine::World& world);
    static int getNbrCompletedLevelsPerRestaurant(engine::World& world);
    // A negative amount lowers the total: a replay passes the difference to its best run.
    static void setTotalDishesServed(engine::World& world, int totalDishes);
    static int getTotalDishesServed(engine::World& world);
    static void setTotalCustomersServed(engine::World& world, int totalCustomers);
    static int getTotalCustomersServed(engine::World& world);

    // Level start: resets the whole level state in GameSetting, then copies the current
    // level's record from the level database. A missing database or record logs one error
    // and leaves the level state reset.
    static void loadLevelGameplayInfo(engine::World& world);

    // The current restaurant's key with `suffix`, e.g. "Restaurant2_totalDishes".
    static std::string currentRestaurantKey(engine::World& world, std::string_view suffix);
    // Adds `delta` to the int under `key`, kept within [lowest, int max] (an int that wraps
    // round would turn a total into nonsense).
    static void addToStoredInt(engine::World& world, std::string_view key, long long delta,
                               int lowest = std::numeric_limits<int>::min());

protected:
    void onEnable() override;
};

}  // namespace game
