#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/SqliteStatement.h"

struct sqlite3;

namespace engine {

// An open SQLite database file (created when missing). Every failure throws SqliteError.
class SqliteConnection {
public:
    enum class Access { ReadWrite, ReadOnly };

    // The path is taken as it stands, never as a URI. Read-only never creates the file.
    explicit SqliteConnection(const std::filesystem::path& file, Access access = Access::ReadWrite);

    // Runs SQL that needs no parameters (schema, pragmas, transaction control).
    void execute(const std::string& sql);
    SqliteStatement prepare(std::string_view sql);

    bool inTransaction() const;
    // Rolls back an open transaction; safe to call from destructors.
    void rollback() noexcept;

    void setBusyTimeout(std::chrono::milliseconds timeout);
    // Closing the last connection normally folds the write-ahead log into the database file.
    // Switched off for a file we must leave exactly as we found it.
    void setCheckpointOnClose(bool checkpoint);

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    void check(int code) const;

    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
