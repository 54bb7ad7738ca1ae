#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace backend {

// Hashes std::string keys so they can be looked up by std::string_view without a copy.
struct StringKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringKeyHash, std::equal_to<>>;

}  // namespace backend
