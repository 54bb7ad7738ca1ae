/*
 * Turns the daily rewards JSON into Reward records. loadDailyRewardTable() passes
 * parseDailyRewardTable() to the shared file loader, and that parser passes readReward() to the
 * shared table parser to read the entries.
 */
#include "game/rewards/DailyRewardsDataLoader.h"

#include "game/core/RecordTable.h"

namespace game {

namespace {

Reward readReward(const nlohmann::json& value, const std::string& entry,
                  std::vector<std::string>& errors) {
    // Problems go to the caller's error list, with the file and entry as context.
    JsonRecordReader reader(value, entryContext(kDailyRewardsFile, entry), errors);
    Reward day;
    day.unit = reader.text("unit");
    day.reward = reader.integer("reward");
    day.gemReward = reader.integer("gemReward");
    day.xpReward = reader.integer("xpReward");
    day.noBurnReward = reader.integer("noBurnReward");
    day.bioProfitReward = reader.integer("bioProfitReward");
    day.fastCookReward = reader.integer("fastCookReward");
    day.sprite = reader.text("sprite");
    // Takes no list of names, so it has to follow the reads above; read a new field before this
    // line.
    reader.rejectUnknownFields();
    return day;
}

}  // namespace

// Amounts of 0 are printed too; the sprite is left out.
std::string describe(const Reward& entry) {
    return entry.unit + ": coins " + std::to_string(entry.reward) + ", gems " +
           std::to_string(entry.gemReward) + ", xp " + std::to_string(entry.xpReward) +
           ", no-burn " + std::to_string(entry.noBurnReward) + ", profit " +
           std::to_string(entry.bioProfitReward) + ", fast-cook " +
           std::to_string(entry.fastCookReward);
}

LoadedData<std::vector<Reward>> parseDailyRewardTable(std::string_view jsonText) {
    return parseRecordTable(jsonText, kDailyRewardsFile, "rewards", "day", readReward);
}

LoadedData<std::vector<Reward>> loadDailyRewardTable(const std::filesystem::path& file) {
    return loadRecordTable(file, parseDailyRewardTable);
}

}  // namespace game
