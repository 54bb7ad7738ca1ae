#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/JsonRecordReader.h"

namespace game {

// One day of the daily calendar: what claiming it pays.
struct Reward {
    std::string unit;  // written to the developer log on a claim
    int reward = 0;    // coins
    int gemReward = 0;
    int xpReward = 0;
    int noBurnReward = 0;
    int bioProfitReward = 0;
    int fastCookReward = 0;
    std::string sprite;  // the day's picture

    bool operator==(const Reward&) const = default;
};

// "coins: coins 50, gems 0, ...": how a claim names its entry in the log.
std::string describe(const Reward& entry);

inline constexpr std::string_view kDailyRewardsFile = "daily_rewards.json";
// The days a calendar cycle has.
inline constexpr std::size_t kDailyRewardDays = 7;

// The "rewards" of a daily_rewards.json document; syntax, fields and types only. DataValidator
// checks what the game relies on.
LoadedData<std::vector<Reward>> parseDailyRewardTable(std::string_view jsonText);
LoadedData<std::vector<Reward>> loadDailyRewardTable(const std::filesystem::path& file);

}  // namespace game
