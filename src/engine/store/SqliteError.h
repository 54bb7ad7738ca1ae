#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;

namespace engine {

// A failed SQLite call, with SQLite's own wording of what went wrong.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);
    // With the message SQLite holds for the last failed call on `db`.
    static SqliteError fromConnection(sqlite3* db, int code);

    // The file is not a database, or its pages contradict each other.
    bool meansDamagedFile() const;
    // Another connection holds the lock asked for.
    bool meansBusy() const;

private:
    int code_;
};

}  // namespace engine
