#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The evaluator on the map's achievements button: when it starts it marks every achievement
// whose condition holds as reached and shows the warning sign while one waits to be claimed.
class AchievementWarning : public engine::Component {
public:
    static inline engine::Handle<AchievementWarning> instance;

    engine::Handle<engine::GameObject> achievementWarning;
    // The current restaurant and its level when the evaluator was enabled.
    int currentRestaurant = 0;
    int currentRestaurantLevel = 0;

    // Marks what holds as reached (a claimed one stays claimed); true when one waits.
    bool checkForNewAchievements();
    // Marks achievement `index` as reached when its condition holds.
    void evaluate(int index);
    void hideWarningSign();
    // The button: hides the sign and opens the list.
    void openAchievements();

    // Whether the sign is up: the player has something to claim.
    bool signShown() const;

    static constexpr const char* kButton = "AchievementsButton";
    static constexpr const char* kSign = "WarningSign";
    // The map's button, under the top bar's left end, with its sign hidden.
    static AchievementWarning& build(engine::GameObject& canvas);

protected:
    void onEnable() override;
    void start() override;
};

}  // namespace game
