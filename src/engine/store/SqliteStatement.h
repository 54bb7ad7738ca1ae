#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

// One prepared SQL statement. Values always travel as bound parameters, never as SQL text.
// Every failure throws SqliteError.
class SqliteStatement {
public:
    explicit SqliteStatement(sqlite3_stmt* statement);

    void bindInt64(int index, std::int64_t value);
    void bindDouble(int index, double value);
    void bindNull(int index);
    void bindText(int index, std::string_view text);
    void bindBlob(int index, std::span<const std::byte> bytes);

    // Advances to the next row; false once the statement has run to its end.
    bool step();
    // Runs a statement that returns no rows and makes it ready to be bound again.
    void run();
    void reset();

    // Column readers for the current row; text and blobs stay valid until the next step.
    int columnType(int index) const;
    std::int64_t columnInt64(int index) const;
    double columnDouble(int index) const;
    std::string_view columnText(int index) const;
    std::span<const std::byte> columnBlob(int index) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    void check(int code) const;

    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace engine
