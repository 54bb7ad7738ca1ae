#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The achievements list "Game/Achievements": a row per achievement with its reward and one
// button for its state; a claim pays the row's reward once and flies it to the map's top bar.
class Achievements : public engine::Component {
public:
    static inline engine::Handle<Achievements> instance;
    static constexpr const char* kTemplate = "Game/Achievements";

    // The stored states; an open achievement has no key.
    static constexpr int kReachedState = 1;
    static constexpr int kClaimedState = 2;

    // A row "Achievement_<i>" holds these labels and exactly one shown button of the three.
    static constexpr const char* kXpValue = "badgeXp/Value";
    static constexpr const char* kGemsText = "Gems/GemsTxt";
    static constexpr const char* kCoinsText = "Coins/CoinsTxt";
    static constexpr const char* kClaimOff = "btn-claim-off";
    static constexpr const char* kClaim = "btn-claim";
    static constexpr const char* kClaimed = "btn-ok";
    static constexpr const char* kClose = "Close";

    // Row i for achievement i, in index order.
    std::vector<engine::Handle<engine::GameObject>> AchievementsArray;
    int currentRestaurant = 0;
    int currentRestaurantLevel = 0;

    // Fills the rows from the reward table and the stored states.
    void ProcessAchievements();
    // Claims the achievement of the row holding `CurrentButton`.
    void processClaim(engine::GameObject& CurrentButton);
    // The rewards fly from the button to the map's top bar; the row shows claimed.
    void coinsGemsEffect(engine::GameObject& CurrentButton);
    void closeAchievements();

protected:
    void onEnable() override;
    void start() override;
};

}  // namespace game
