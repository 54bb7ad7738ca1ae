#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteConnection.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/SqliteTransaction.h"

namespace engine {

// The preference file on disk: one SQLite table of typed values, marked with a schema
// version. Knows the file format; knows nothing of what is kept in memory.
class PreferenceTable {
public:
    // The file holds something other than a preference store of this version. Nothing has
    // been written to it.
    class DamagedFile : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr int kSchemaVersion = 1;

    // Opens the file, turning an empty or missing one into an empty store. Throws DamagedFile,
    // or SqliteError when the file cannot be used at all (missing folder, locked, I/O).
    explicit PreferenceTable(const std::filesystem::path& file);

    std::vector<std::pair<std::string, PreferenceValue>> readAll();

    // Checks without writing that `file` holds a store of this version whose pages and values
    // are all sound. Throws DamagedFile saying why (a file with nothing saved in it included),
    // or SqliteError when it cannot be read at all.
    static void verify(const std::filesystem::path& file);

    // The writes below belong inside the transaction this returns.
    SqliteTransaction beginWrite();
    void put(std::string_view key, const PreferenceValue& value);
    void erase(std::string_view key);
    void eraseAll();

private:
    SqliteConnection connection_;
    SqliteStatement put_;
    SqliteStatement erase_;
    SqliteStatement eraseAll_;
};

}  // namespace engine
