#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/replay/Replay.h"

namespace engine {
class PreferenceStore;
}

namespace app::replay {

// The store as one JSON object: ints and floats as numbers (a float always with its point),
// texts as strings, int arrays as arrays.
nlohmann::ordered_json storeToJson(const StoreValues& values);
// Fills `values`; what is wrong, or "" when all was read.
std::string storeFromJson(const nlohmann::ordered_json& object, StoreValues& values);

// The outcome's fields by their names.
nlohmann::ordered_json outcomeToJson(const game::LevelOutcome& outcome);

// Makes the store hold exactly `values`.
void restoreStore(engine::PreferenceStore& store, const StoreValues& values);

// The keys whose values differ, or that only one of the two holds, in key order.
std::vector<std::string> differingKeys(const StoreValues& a, const StoreValues& b);

}  // namespace app::replay
