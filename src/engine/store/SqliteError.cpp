/*
 * Keeps the SQLite result code beside the message, so callers can tell damage from contention.
 */
#include "engine/store/SqliteError.h"

#include <sqlite3.h>

namespace engine {

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

SqliteError SqliteError::fromConnection(sqlite3* db, int code) {
    return SqliteError(code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

bool SqliteError::meansDamagedFile() const {
    // The low byte is the primary code: SQLITE_CORRUPT_VTAB, 267, gives 267 & 0xff = 11,
    // SQLITE_CORRUPT.
    const int primaryCode = code_ & 0xff;
    return primaryCode == SQLITE_NOTADB || primaryCode == SQLITE_CORRUPT;
}

bool SqliteError::meansBusy() const {
    const int primaryCode = code_ & 0xff;
    return primaryCode == SQLITE_BUSY || primaryCode == SQLITE_LOCKED;
}

}  // namespace engine
