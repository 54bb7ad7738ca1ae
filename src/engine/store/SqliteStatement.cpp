/*
 * Binds values to a prepared statement, steps it and reads the columns of the current row.
 * Parameters are bound before the first step(), and the statement must be reset before they are
 * bound again. Parameter indexes start at 1, column indexes at 0. Bind and step failures become
 * SqliteError, with the message taken from the connection the statement belongs to.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/store/SqliteError.h"

namespace engine {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

void SqliteStatement::bindInt64(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_.get(), index, value));
}

void SqliteStatement::bindDouble(int index, double value) {
    check(sqlite3_bind_double(statement_.get(), index, value));
}

void SqliteStatement::bindNull(int index) {
    check(sqlite3_bind_null(statement_.get(), index));
}

void SqliteStatement::bindText(int index, std::string_view text) {
    // A null data pointer would bind SQL NULL instead of an empty text.
    const char* data = text.empty() ? "" : text.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go once this
    // returns.
    check(sqlite3_bind_text64(statement_.get(), index, data, text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
}

void SqliteStatement::bindBlob(int index, std::span<const std::byte> bytes) {
    // Same as for text: an empty blob must not turn into NULL.
    if (bytes.empty()) {
        check(sqlite3_bind_zeroblob(statement_.get(), index, 0));
        return;
    }
    check(
        sqlite3_bind_blob64(statement_.get(), index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
}

bool SqliteStatement::step() {
    const int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Reset first, so a cached statement can be used again after the failure.
    sqlite3_reset(statement_.get());
    // The reset above returns the same failure again, so the connection still holds its message.
    throw SqliteError::fromConnection(sqlite3_db_handle(statement_.get()), code);
}

void SqliteStatement::run() {
    // Rows, if there are any, are skipped. When step() throws, the reset() below is not reached
    // and the bindings stay.
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_.get());
    // sqlite3_reset keeps bound values; without this a parameter left unbound next time would
    // reuse the old one.
    sqlite3_clear_bindings(statement_.get());
}

int SqliteStatement::columnType(int index) const {
    return sqlite3_column_type(statement_.get(), index);
}

std::int64_t SqliteStatement::columnInt64(int index) const {
    return sqlite3_column_int64(statement_.get(), index);
}

double SqliteStatement::columnDouble(int index) const {
    return sqlite3_column_double(statement_.get(), index);
}

std::string_view SqliteStatement::columnText(int index) const {
    const auto* text = sqlite3_column_text(statement_.get(), index);
    // Asked for after the text, since fetching it may convert the value and change its length.
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), index));
    // SQL NULL therefore reads as empty text; columnType(), called before this, tells the two
    // apart.
    if (text == nullptr) return {};
    return {reinterpret_cast<const char*>(text), size};
}

std::span<const std::byte> SqliteStatement::columnBlob(int index) const {
    const auto* bytes = static_cast<const std::byte*>(sqlite3_column_blob(statement_.get(), index));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), index));
    if (bytes == nullptr) return {};  // SQLite gives no pointer for an empty blob
    return {bytes, size};
}

void SqliteStatement::check(int code) const {
    if (code != SQLITE_OK)
        throw SqliteError::fromConnection(sqlite3_db_handle(statement_.get()), code);
}

}  // namespace engine
