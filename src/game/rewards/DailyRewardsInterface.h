#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "game/rewards/DailyRewardUI.h"
#include "game/rewards/DailyRewards.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace game {

// The daily calendar popup "Game/Daily Rewards Landscape": a card per day, the status line,
// the claim button and, after a claim, the panel of what it paid. It pays the claims of its
// model (on the same object): coins, gems, experience and n of each booster the day gives.
class DailyRewardsInterface : public engine::Component {
public:
    static constexpr const char* kTimeDueFormat = "Come back in {0} for your next reward";
    static constexpr const char* kClaimable = "You can claim your reward!";

    engine::TemplateBuilder dailyRewardPrefab;             // a day card, with its DailyRewardUI
    engine::Handle<engine::GameObject> dailyRewardsGroup;  // the cards' row
    float cardSpacing = 0.0f;  // design pixels from one card's centre to the next
    std::vector<engine::Handle<DailyRewardUI>> dailyRewardsUI;
    engine::Handle<DailyRewards> dailyRewards;
    bool readyToClaim = false;
    engine::Handle<engine::GameObject> buttonClaim;
    engine::Handle<engine::Label> textTimeDue;
    engine::Handle<engine::GameObject> panelReward;  // holds the kRewardGroups
    engine::Handle<engine::Image> imageReward;
    engine::Handle<engine::GameObject> panelDebug;
    bool isDebug = false;

    // "Come back in 23:59:59 for your next reward" for that much time left.
    static std::string timeDueText(DailyRewards::Duration left);

    void InitializeDailyRewardsUI();
    void UpdateUI();
    void CheckTimeDifference();
    void OnClaimPrize(int day);
    void OnInitialize();

    // The buttons.
    void claim();
    void closeReward();
    void closeWindow();
    void advanceDay();
    void advanceHour();
    void resetProgress();
    void reloadScene();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    Event<int>::Token claimToken_ = 0;
    Event<>::Token initializeToken_ = 0;
};

}  // namespace game
