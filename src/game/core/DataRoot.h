#pragma once

#include <filesystem>

namespace game {

// Where the authored data (data/*.json) is: $BRASOVA_DATA when set, else data/ beside the
// executable or in its parent folder (a build tree), else where `cmake --install` put it
// (share/brasova/data beside bin/), else the source tree's data/.
std::filesystem::path locateDataDirectory();

}  // namespace game
