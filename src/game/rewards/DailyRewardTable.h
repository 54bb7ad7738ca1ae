#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/rewards/DailyRewardsDataLoader.h"

namespace game {

// Holds the reward table for the whole run; the calendar takes its days from it.
class DailyRewardTable : public engine::Component {
public:
    std::vector<Reward> rewards;  // day d is entry d - 1

    static engine::Handle<DailyRewardTable> instance;

protected:
    void awake() override;
    void onEnable() override;
    bool runsEachFrame() const override { return false; }
};

}  // namespace game
