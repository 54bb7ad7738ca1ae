/*
 * Carries the preference store and the level outcome between their typed form and JSON, and
 * compares two stores. storeToJson() and storeFromJson() are a pair: the kind of JSON value alone
 * decides the type a key gets back. restoreStore() then writes such values into a live store, and
 * differingKeys() tells how two sets of them differ.
 */
#include "app/replay/StoreJson.h"

#include <cmath>
#include <limits>
#include <variant>

#include "engine/store/PreferenceStore.h"

namespace app::replay {
namespace {

constexpr std::size_t kMaxKeys = 100'000;
constexpr std::size_t kMaxKeyLength = 1024;

// Whether the number fits an int. Unsigned values are tested apart, since reading a huge one as
// int64 could wrap: 18446744073709551615 would become -1 and pass.
bool isInt(const nlohmann::ordered_json& value) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const auto n = value.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

}  // namespace

nlohmann::ordered_json storeToJson(const StoreValues& values) {
    // Made an object at once, so that an empty store gives {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        // `k` names the key anew because a lambda cannot portably capture a structured binding.
        std::visit([&, &k = key](const auto& v) { object[k] = v; }, value);
    }
    return object;
}

// Adds to `values` without clearing it, and keys read before an error stay in it, so a caller
// should use the values only when "" comes back.
std::string storeFromJson(const nlohmann::ordered_json& object, StoreValues& values) {
    if (!object.is_object()) return "the store is no object";
    if (object.size() > kMaxKeys) return "the store holds too many keys";
    for (const auto& [key, value] : object.items()) {
        if (key.size() > kMaxKeyLength) return "a store key is too long";
        // 3 becomes an int and 3.0 a float. A whole number beyond int, such as 3000000000, matches
        // no branch and is refused at the end.
        if (isInt(value)) {
            values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            const double number = value.get<double>();
            // Checked as a double, because converting a value beyond float's range is undefined;
            // 1e39 is refused here.
            if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
                return "\"" + key + "\" is out of range";
            values[key] = static_cast<float>(number);
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_array()) {
            std::vector<int> numbers;
            numbers.reserve(value.size());
            for (const auto& element : value) {
                if (!isInt(element)) return "\"" + key + "\" holds more than whole numbers";
                numbers.push_back(element.get<int>());
            }
            values[key] = std::move(numbers);
        } else {
            return "\"" + key + "\" holds no store value";
        }
    }
    return "";
}

// Playback comparison and the state dump both go through this list, so a field left out here is
// neither compared nor shown.
nlohmann::ordered_json outcomeToJson(const game::LevelOutcome& o) {
    return {{"result", o.result},
            {"loseType", o.loseType},
            {"stars", o.stars},
            {"coins", o.coins},
            {"gems", o.gems},
            {"xp", o.xp},
            {"customersServed", o.customersServed},
            {"customersLeftUnserved", o.customersLeftUnserved},
            {"dishesServed", o.dishesServed},
            {"foodBurned", o.foodBurned}};
}

void restoreStore(engine::PreferenceStore& store, const StoreValues& values) {
    // Keys that `values` lacks must go as well.
    store.deleteAll();
    for (const auto& [key, value] : values) {
        std::visit(
            [&, &k = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) {
                    store.setInt(k, v);
                } else if constexpr (std::is_same_v<T, float>) {
                    store.setFloat(k, v);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    store.setString(k, v);
                } else {
                    store.setIntArray(k, v);
                }
            },
            value);
    }
}

// Walks both in step, which needs them sorted by key. {a:1, b:2, c:3} against {b:2, c:4, d:5}
// gives a, c, d: a and d are on one side only, and c has two values.
std::vector<std::string> differingKeys(const StoreValues& a, const StoreValues& b) {
    std::vector<std::string> keys;
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() || j != b.end()) {
        if (j == b.end() || (i != a.end() && i->first < j->first)) {
            keys.push_back((i++)->first);
        } else if (i == a.end() || j->first < i->first) {
            keys.push_back((j++)->first);
        } else {
            // Values of different types differ too, such as int 1 and float 1.
            if (i->second != j->second) keys.push_back(i->first);
            ++i;
            ++j;
        }
    }
    return keys;
}

}  // namespace app::replay
