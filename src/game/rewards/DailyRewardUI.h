#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/progress/StoreKeys.h"
#include "game/rewards/DailyRewardTable.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Label;
}  // namespace engine

namespace game {

// One kind of thing a day pays, as a card or the reward panel shows it: a group object with
// a value label child; boosters also go into the store under their key.
struct RewardGroup {
    const char* group;
    const char* value;
    int Reward::*amount;
    const char* boosterKey;  // nullptr for coins, gems and experience
};
inline constexpr std::array<RewardGroup, 6> kRewardGroups{{
    {"Coins", "CoinsValue", &Reward::reward, nullptr},
    {"Gems", "GemsValue", &Reward::gemReward, nullptr},
    {"XP", "XpValue", &Reward::xpReward, nullptr},
    {"noBurnBooster", "NoBurnValue", &Reward::noBurnReward, keys::noBurnBoost},
    {"profitBooster", "ProfitValue", &Reward::bioProfitReward, keys::profitBoost},
    {"fastCookingBooster", "FastCookingValue", &Reward::fastCookReward, keys::fastCookBoost},
}};

// Shows the groups under `holder` that `entry` pays (coins as "50", boosters as "X3") and
// hides the others.
void showRewardGroups(engine::GameObject& holder, const Reward& entry);

enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

// One day's card on the calendar.
class DailyRewardUI : public engine::Component {
public:
    static constexpr const char* kClaimedMark = "Claimed";
    static constexpr const char* kTodayMark = "Today";

    int day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
    engine::Handle<engine::Label> textDay;
    engine::Handle<engine::Graphic> imageRewardBackground;
    engine::Handle<engine::Image> imageReward;
    engine::Color colorClaim;
    engine::Color colorUnclaimed;

    // Day text, picture and amounts from `day` and `reward`.
    void Initialize();
    // The look of `state`: claimed days ticked, today's highlighted, later ones dimmed.
    void Refresh();

protected:
    bool runsEachFrame() const override { return false; }
};

}  // namespace game
