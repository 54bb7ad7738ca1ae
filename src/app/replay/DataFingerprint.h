#pragma once

#include <filesystem>
#include <string>

namespace app::replay {

// "fnv1a64:…" over the names and bytes of the *.json files in `dataDir`, in name order: two
// builds with the same data files give the same text.
std::string dataFingerprint(const std::filesystem::path& dataDir);

}  // namespace app::replay
