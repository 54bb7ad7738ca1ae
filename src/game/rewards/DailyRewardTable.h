#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/core/RunInstance.h"
#include "game/rewards/DailyRewardsDataLoader.h"

namespace game {

// Holds the reward table for the whole run; the calendar takes its days from it.
class DailyRewardTable : public RunInstance<DailyRewardTable> {
public:
    std::vector<Reward> rewards;  // day d is entry d - 1

    static inline engine::Handle<DailyRewardTable>& instance = instance_;
};

}  // namespace game
