#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/ExcludedFood.h"

namespace engine {
class World;
}

namespace game {

// One authored level: who comes, how patient they are, what they may order and what the
// stars cost. Copied into GameSetting when the level starts.
struct LevelDB {
    int LevelNumber = 0;  // a label for editors; lookups go by position
    int gems = 0;         // paid for three stars
    int customerNbr = 0;
    int maxFoodId = 0;            // highest recipe step an order may ask for
    int levelType = 0;            // 1 customers, 2 timed, 3 no burning, 4 nobody leaves unserved
    int customerWaitingTime = 0;  // seconds, before the interior bonus
    int levelTime = 0;            // seconds; 0 = the level ends with its customers
    int star1 = 0;                // also the coin goal of the level
    int star2 = 0;
    int star3 = 0;
    int maxDishesPerCustomer = 0;  // 1 to 3
    std::vector<game::ExcludedFood> ExcludedFood{};

    bool operator==(const LevelDB&) const = default;
};

struct RestaurantDB {
    std::string RestaurantName{};  // a label for editors; lookups go by position
    std::vector<LevelDB> levelDB{};

    bool operator==(const RestaurantDB&) const = default;
};

// The level database of the level scenes. One copy is in use at a time: a later copy removes
// its own object.
class GameLevelsDB : public engine::Component {
public:
    std::vector<RestaurantDB> restaurantDB;  // entry 0 is restaurant 1

    // The copy in use; when none is recorded, the first one found among the live objects.
    static GameLevelsDB* instance(engine::World& world);

    // Level `level` of restaurant `restaurant`, both counted from 1; nullptr (and one error in
    // the developer log) when the database has no such level.
    const LevelDB* level(int restaurant, int level) const;

protected:
    void awake() override;
    void onEnable() override;

private:
    static inline engine::Handle<GameLevelsDB> _instance;
};

}  // namespace game
