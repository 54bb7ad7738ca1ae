#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

// The extra-time offer of a level about to be lost, shown once per level with the level
// frozen. Taking it for gems or a video gives more customers or seconds and the level goes
// on; declining it loses the level.
class CustomerBuyTime : public engine::Component {
public:
    static constexpr const char* kBuyButton = "BuyTime";
    static constexpr const char* kWatchButton = "WatchVideo";
    // The price label under BuyTime.
    static constexpr const char* kCostLabel = "CustomerCostGems";
    // The one customer or 30 seconds given when food burned or a customer left.
    static constexpr int kExtensionCustomers = 1;

    engine::Handle<engine::Label> Goal;  // coins against the goal in reach
    // The buy button and its price label kCostLabel.
    engine::Handle<engine::GameObject> BuyTime;
    engine::Handle<engine::GameObject> LevelTypeContainer;
    // What taking the offer gives ("+30"), with the icon of seconds or of customers.
    engine::Handle<engine::Label> Extra;
    engine::Handle<engine::GameObject> ExtraTimeIcon;
    engine::Handle<engine::GameObject> ExtraCustomersIcon;

    // "120/150": the level's coins and the next star's threshold.
    void showGoalText();
    // The buy button: extra time for 10 gems, or the gem shop over the frozen level.
    void BuyGemAndContinue();
    // The watch-video button: the extra time for a rewarded ad watched to the end, once per
    // cool-down window; with none ready nothing happens and the offer stays.
    void ShowRewardedVideo();
    // The ad's reward.
    void HandleShowResult() { continueGame(); }
    // The decline button: the offer is used up and the level check now loses the level.
    void LoseAndHide();
    // Grants the extra customers or seconds for the reason the level was about to be lost,
    // restarts the customers and gives the level back.
    void continueGame();

protected:
    void onEnable() override;

private:
    void showWhatIsGiven();
};

}  // namespace game
