#pragma once

namespace engine {
class World;
}

namespace game {

// Its buttons and panels under the popup's "Panel".
inline constexpr const char* kDailyClaimButton = "Claim";
inline constexpr const char* kDailyCloseButton = "Close";
inline constexpr const char* kDailyRewardPanel = "RewardPanel";
inline constexpr const char* kDailyCollectButton = "Collect";
inline constexpr const char* kDailyDebugPanel = "Debug";
inline constexpr const char* kDailyDays = "Days";

// The daily calendar "Game/Daily Rewards Landscape" (a card per day of the run's reward
// table); `debugPanel` offers the buttons that move its clock.
void registerDailyRewardsTemplate(engine::World& world, bool debugPanel);

}  // namespace game
