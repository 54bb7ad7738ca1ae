#pragma once

#include <filesystem>
#include <string_view>

namespace engine::storeFiles {

// `file` with `suffix` appended to its name ("-wal" beside "preferences.sqlite3").
std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix);

// Moves a database file and the side files SQLite keeps beside it to
// "<file>.<label>-<UTC time>" (with a counter when that is taken) and gives the new name.
// Throws std::filesystem::filesystem_error.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string_view label);

// Removes what it can of a database file's side files, leaving the file itself.
void removeSideFiles(const std::filesystem::path& file) noexcept;

}  // namespace engine::storeFiles
