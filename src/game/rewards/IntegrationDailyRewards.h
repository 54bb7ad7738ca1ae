#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/rewards/DailyRewards.h"

namespace game {

// Keeps the running total of the coins claimed on the calendar ("MY_REWARD_KEY"), while
// enabled; the calendar itself pays.
class IntegrationDailyRewards : public engine::Component {
public:
    void OnClaimPrizeDailyRewards(int day);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Handle<DailyRewards> model_;
    Event<int>::Token token_ = 0;
};

}  // namespace game
