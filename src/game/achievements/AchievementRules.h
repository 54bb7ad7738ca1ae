#pragma once

#include <array>
#include <string_view>

namespace engine {
class World;
}

namespace game {

// What reaches one achievement. The totals are restaurant 1's; the upgrade counters must
// equal the restaurant's full count.
struct AchievementRule {
    enum class Kind {
        Restaurant1Level,     // the current restaurant is 1 and its current level >= amount
        Restaurant1Total,     // "Restaurant1" + total >= amount
        UnlockedRestaurants,  // restaurants unlocked >= amount
        InteriorComplete,     // every interior purchase of restaurant `amount` made
        KitchenComplete,      // every kitchen upgrade of restaurant `amount` bought
        FirstPurchase,        // a purchase in the shop was made
    };
    std::string_view name;  // the evaluator's name
    std::string_view text;  // what the list says
    Kind kind;
    int amount;
    std::string_view total = {};  // the key suffix of a Restaurant1Total
};

inline constexpr int kAchievementCount = 24;

// Row i is achievement i; its reward is row i of GameConstant::AchievementList.
extern const std::array<AchievementRule, kAchievementCount> kAchievementRules;

// Whether `rule` holds now, with the current restaurant and level as the evaluator noted them.
bool achievementHolds(engine::World& world, const AchievementRule& rule, int currentRestaurant,
                      int currentRestaurantLevel);

}  // namespace game
