#pragma once

#include <filesystem>

namespace app {

// --export-save FILE and --import-save FILE: each says on one line what it did or why it
// refused, and gives the process exit code (0 done, 1 refused).
int exportSave(const std::filesystem::path& store, const std::filesystem::path& target);
int importSave(const std::filesystem::path& source, const std::filesystem::path& store);

}  // namespace app
