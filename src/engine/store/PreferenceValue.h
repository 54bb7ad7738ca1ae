#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// What one preference key holds: an int, a float, a text or an int array.
using PreferenceValue = std::variant<int, float, std::string, std::vector<int>>;

}  // namespace engine
