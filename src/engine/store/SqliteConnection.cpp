/*
 * Owns one SQLite handle and turns failing result codes into SqliteError through check(). The
 * constructor opens the handle that the other methods work on, and prepare() compiles statements
 * against it. rollback() drops its result instead, because it must not throw.
 */
#include "engine/store/SqliteConnection.h"

#include <sqlite3.h>

#include "engine/store/SqliteError.h"

namespace engine {

void SqliteConnection::Closer::operator()(sqlite3* db) const {
    // With v2, closing while statements are still unfinalized puts off the real close until the
    // last of them is gone.
    sqlite3_close_v2(db);
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access) {
    sqlite3* db = nullptr;
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    // SQLite hands out a handle even when opening fails; it carries the error message.
    db_.reset(db);
    // Comes after db_ owns the handle, so a throw here still closes it.
    check(code);
    sqlite3_extended_result_codes(db, 1);
}

void SqliteConnection::execute(const std::string& sql) {
    check(sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

SqliteStatement SqliteConnection::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The explicit length means sql needs no terminator; text after the first statement is
    // ignored.
    const int code = sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                        &statement, nullptr);
    SqliteStatement prepared(statement);
    check(code);
    return prepared;
}

bool SqliteConnection::inTransaction() const {
    return sqlite3_get_autocommit(db_.get()) == 0;
}

void SqliteConnection::rollback() noexcept {
    if (inTransaction()) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::setBusyTimeout(std::chrono::milliseconds timeout) {
    check(sqlite3_busy_timeout(db_.get(), static_cast<int>(timeout.count())));
}

void SqliteConnection::setCheckpointOnClose(bool checkpoint) {
    // The option is a negative one, so true becomes 0.
    check(sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1,
                            nullptr));
}

void SqliteConnection::check(int code) const {
    if (code != SQLITE_OK) throw SqliteError::fromConnection(db_.get(), code);
}

}  // namespace engine
