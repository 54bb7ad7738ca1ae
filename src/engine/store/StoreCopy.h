#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// A copy of the preference store the player keeps (a backup, a move to another machine) and
// brings back. Both ways the file is written whole under a temporary name and renamed, so a
// crash leaves either the old file or the new one, never half of one. Paths are taken as they
// stand: no shell, no URI.

// The copy was refused; what() is one line naming the path and why.
class StoreCopyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes a consistent snapshot of the store at `store` to `target`, also while the game has
// the store open. Throws StoreCopyError; `target` is then as it was.
void exportStore(const std::filesystem::path& store, const std::filesystem::path& target);

// Checks `source` (a SQLite file whose integrity, table, schema version and values are those
// of this game's store), then puts a copy of it in place of the store at `store`, which is
// moved aside with a timestamp first. Gives where the old store went, empty when there was
// none. Throws StoreCopyError; a refused file has changed nothing.
std::filesystem::path importStore(const std::filesystem::path& source,
                                  const std::filesystem::path& store);

}  // namespace engine
