/*
 * Stores typed values as rows of one SQLite table, with a type word beside each value. Opening a
 * file goes through openStore(), which examines it before changing anything and creates the table
 * only in an empty one. Damage to the file's contents leaves as DamagedFile and other SQLite
 * trouble as SqliteError, which lets PreferenceStore move aside a bad file but keep one that is
 * merely out of reach. Values pass through ValueBinder on the way in and decodeValue() on the way
 * out, and the two must agree on type words and storage. Writes belong between beginWrite() and
 * the commit of the transaction it returns.
 */
#include "engine/store/PreferenceTable.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/store/SqliteError.h"

namespace engine {

namespace {

// NaN has no SQL form (SQLite would store NULL anyway), so a float row holding NULL is NaN.
constexpr const char* kCreateTable = R"(CREATE TABLE preferences (
    key TEXT PRIMARY KEY NOT NULL,
    type TEXT NOT NULL,
    value ANY,
    CHECK ((type = 'int' AND typeof(value) = 'integer'
                AND value BETWEEN -2147483648 AND 2147483647)
        OR (type = 'float' AND typeof(value) IN ('real', 'null'))
        OR (type = 'string' AND typeof(value) = 'text')
        OR (type = 'int_array' AND typeof(value) = 'blob' AND length(value) % 4 = 0))
) STRICT, WITHOUT ROWID)";

// These words are stored in each row and repeated in the table's CHECK, so changing one makes
// existing rows unreadable. A new kind of value needs a word here, a CHECK branch, a ValueBinder
// overload and a branch in decodeValue().
constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";
constexpr std::string_view kIntArrayType = "int_array";

struct Column {
    std::string_view name;
    std::string_view type;
    bool notNull;
    bool primaryKey;
};

// What kCreateTable makes. Compared by structure rather than by SQL text, so that
// reformatting the statement above can never turn a player's store into a "damaged" one.
constexpr std::array kColumns{
    Column{"key", "TEXT", true, true},
    Column{"type", "TEXT", true, false},
    Column{"value", "ANY", false, false},
};

// Long enough to ride out another process's save, short enough not to stall a frame much.
constexpr std::chrono::milliseconds kBusyTimeout{100};

// The quick check skips comparing indexes with their tables: enough at every start, while a
// file from elsewhere gets the whole check.
enum class Integrity { Quick, Full };

[[noreturn]] void throwDamaged(SqliteConnection& connection, const std::string& reason) {
    // Closing must not fold the file's write-ahead log into it: it is kept as found.
    connection.setCheckpointOnClose(false);
    throw PreferenceTable::DamagedFile(reason);
}

// SQLite's "not a database" and "malformed" describe the file, not the machine.
[[noreturn]] void rethrowClassified(SqliteConnection& connection, const SqliteError& error) {
    if (error.meansDamagedFile()) throwDamaged(connection, error.what());
    // A busy or unreachable file, for example, is no proof of damage, so the error goes on
    // unchanged and the file stays where it is.
    throw error;
}

int queryInt(SqliteConnection& connection, std::string_view sql) {
    auto statement = connection.prepare(sql);
    statement.step();
    return static_cast<int>(statement.columnInt64(0));
}

bool hasOnlyOurTable(SqliteConnection& connection) {
    // Objects SQLite makes for itself (auto-indexes, statistics) are named sqlite_...
    auto objects = connection.prepare(
        R"(SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\_%' ESCAPE '\')");
    // The first row must be the preferences table and the second step must find nothing, so an
    // added index, view or trigger fails the test as well. The steps rely on left-to-right
    // evaluation: the texts are read between them, while the first row is current.
    if (!objects.step() || objects.columnText(0) != "table" ||
        objects.columnText(1) != "preferences" || objects.step()) {
        return false;
    }
    auto columns = connection.prepare(
        R"(SELECT name, type, "notnull", pk FROM pragma_table_info('preferences'))");
    for (const Column& expected : kColumns) {
        if (!columns.step() || columns.columnText(0) != expected.name ||
            columns.columnText(1) != expected.type ||
            (columns.columnInt64(2) != 0) != expected.notNull ||
            (columns.columnInt64(3) != 0) != expected.primaryKey) {
            return false;
        }
    }
    // A row left over means the table has a column too many.
    return !columns.step();
}

bool isEmptyDatabase(SqliteConnection& connection) {
    return queryInt(connection, "SELECT count(*) FROM sqlite_schema") == 0;
}

// Also checks every row against the table's constraints. Empty when all is well; otherwise
// SQLite's findings on one line, fit for the log.
std::string integrityProblems(SqliteConnection& connection, Integrity integrity) {
    auto check = connection.prepare(integrity == Integrity::Full ? "PRAGMA integrity_check"
                                                                 : "PRAGMA quick_check");
    std::string problems;
    while (check.step()) {
        // A sound file gives the single row "ok", which leaves the text empty.
        if (check.columnText(0) == "ok") continue;
        if (!problems.empty()) problems += "; ";
        problems += check.columnText(0);
    }
    std::ranges::replace(problems, '\n', ' ');
    return problems;
}

// Throws DamagedFile unless the file is empty or a store of our schema version.
// Returns whether it is empty. Only reads.
bool examine(SqliteConnection& connection, Integrity integrity) {
    try {
        const int version = queryInt(connection, "PRAGMA user_version");
        if (version > PreferenceTable::kSchemaVersion) {
            throwDamaged(connection, "schema version " + std::to_string(version) +
                                         " is newer than this game's " +
                                         std::to_string(PreferenceTable::kSchemaVersion));
        }
        // SQLite reports version 0 for a file that never set one, so a newly created file ends
        // here. Version 0 with objects in it is somebody else's database and goes on to the test
        // below.
        if (version == 0 && isEmptyDatabase(connection)) return true;
        if (version != PreferenceTable::kSchemaVersion || !hasOnlyOurTable(connection)) {
            throwDamaged(connection, "unexpected tables or columns (schema version " +
                                         std::to_string(version) + ")");
        }
        // Run last, since it is the step that reads through the data; the cheaper tests have
        // already turned away foreign files.
        const std::string problems = integrityProblems(connection, integrity);
        if (!problems.empty()) throwDamaged(connection, "integrity check: " + problems);
        return false;
    } catch (const SqliteError& error) {
        rethrowClassified(connection, error);
    }
}

SqliteConnection openStore(const std::filesystem::path& file) {
    SqliteConnection connection(file);
    connection.setCheckpointOnClose(false);  // until the file is known to be ours
    connection.setBusyTimeout(kBusyTimeout);
    const bool empty = examine(connection, Integrity::Quick);
    connection.execute("PRAGMA journal_mode = WAL");
    connection.execute("PRAGMA synchronous = NORMAL");
    if (empty) {
        // The table and its version go in together. A crash between them would otherwise leave a
        // table under version 0, which the next start would take for damage.
        SqliteTransaction transaction(connection);
        connection.execute(kCreateTable);
        connection.execute("PRAGMA user_version = " +
                           std::to_string(PreferenceTable::kSchemaVersion));
        transaction.commit();
    }
    connection.setCheckpointOnClose(true);
    return connection;
}

// Little-endian 32-bit words, whatever the machine.
std::vector<std::byte> encodeInts(const std::vector<int>& values) {
    std::vector<std::byte> bytes;
    bytes.reserve(values.size() * 4);
    for (const int value : values) {
        const auto word = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            // The cast keeps only the low eight bits of the shifted word.
            bytes.push_back(static_cast<std::byte>(word >> shift));
        }
    }
    return bytes;
}

std::vector<int> decodeInts(std::span<const std::byte> bytes) {
    std::vector<int> values;
    values.reserve(bytes.size() / 4);
    // Stops before an incomplete last word; decodeValue() has already refused such lengths.
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            // Each byte is widened to 32 unsigned bits before the shift, as a top byte of 80 or
            // more in hex would overflow a signed int. The bytes 02 01 00 00 give 2 + (1 << 8) =
            // 258.
            word |= std::to_integer<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)])
                    << (8 * i);
        }
        values.push_back(static_cast<int>(word));
    }
    return values;
}

// Visitor that fills in the type and value parameters of the put statement, with one overload for
// each kind of value. The type word and the storage class are bound together, so a row cannot keep
// the type of the value it replaces. The key is bound by the caller.
class ValueBinder {
public:
    explicit ValueBinder(SqliteStatement& statement) : statement_(statement) {}

    void operator()(int value) {
        statement_.bindText(kTypeParameter, kIntType);
        statement_.bindInt64(kValueParameter, value);
    }
    void operator()(float value) {
        statement_.bindText(kTypeParameter, kFloatType);
        if (std::isnan(value)) {
            statement_.bindNull(kValueParameter);
        } else {
            // Widening a float to double is exact, so the narrowing in decodeValue() gives back
            // the same float.
            statement_.bindDouble(kValueParameter, value);
        }
    }
    void operator()(const std::string& value) {
        statement_.bindText(kTypeParameter, kStringType);
        statement_.bindText(kValueParameter, value);
    }
    void operator()(const std::vector<int>& value) {
        statement_.bindText(kTypeParameter, kIntArrayType);
        statement_.bindBlob(kValueParameter, encodeInts(value));
    }

    static constexpr int kKeyParameter = 1;

private:
    static constexpr int kTypeParameter = 2;
    static constexpr int kValueParameter = 3;

    SqliteStatement& statement_;
};

// Empty when the stored value does not fit its type: only a foreign writer can cause that.
std::optional<PreferenceValue> decodeValue(std::string_view type, const SqliteStatement& row,
                                           int column) {
    // The type word and the storage class must both match: a row marked "int" that holds text is
    // refused rather than converted.
    const int storage = row.columnType(column);
    if (type == kIntType && storage == SQLITE_INTEGER) {
        const std::int64_t value = row.columnInt64(column);
        // SQLite integers have 64 bits; 2147483648 would change its value in the cast, so it
        // counts as malformed.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(value);
    }
    if (type == kFloatType && storage == SQLITE_FLOAT) {
        return static_cast<float>(row.columnDouble(column));
    }
    if (type == kFloatType && storage == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (type == kStringType && storage == SQLITE_TEXT) {
        return std::string(row.columnText(column));
    }
    if (type == kIntArrayType && storage == SQLITE_BLOB && row.columnBlob(column).size() % 4 == 0) {
        return decodeInts(row.columnBlob(column));
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, PreferenceValue>> readEntries(SqliteConnection& connection) {
    std::vector<std::pair<std::string, PreferenceValue>> entries;
    try {
        auto rows = connection.prepare("SELECT key, type, value FROM preferences");
        while (rows.step()) {
            std::string key(rows.columnText(0));
            auto value = decodeValue(rows.columnText(1), rows, 2);
            // One malformed value condemns the whole file instead of being skipped, so a store is
            // never taken over with some of its keys silently gone.
            if (!value) throwDamaged(connection, "key \"" + key + "\" holds a malformed value");
            entries.emplace_back(std::move(key), std::move(*value));
        }
    } catch (const SqliteError& error) {
        rethrowClassified(connection, error);
    }
    return entries;
}

}  // namespace

// The statements name the preferences table, so they can be prepared only after openStore() has
// made sure it exists. On a key already present the insert turns into an update of both type and
// value, which lets a key change from one type to another.
PreferenceTable::PreferenceTable(const std::filesystem::path& file)
    : connection_(openStore(file)),
      put_(connection_.prepare("INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
                               "ON CONFLICT (key) DO UPDATE "
                               "SET type = excluded.type, value = excluded.value")),
      erase_(connection_.prepare("DELETE FROM preferences WHERE key = ?1")),
      eraseAll_(connection_.prepare("DELETE FROM preferences")) {}

std::vector<std::pair<std::string, PreferenceValue>> PreferenceTable::readAll() {
    return readEntries(connection_);
}

// Stricter than opening: the full integrity check runs, an empty file is refused, and read-only
// access means no table is created in it.
void PreferenceTable::verify(const std::filesystem::path& file) {
    SqliteConnection connection(file, SqliteConnection::Access::ReadOnly);
    if (examine(connection, Integrity::Full)) throwDamaged(connection, "it holds no saved game");
    // The entries are thrown away; the call is made for its decoding, which throws on a malformed
    // value.
    readEntries(connection);
}

// The put and erase statements run on this same connection, so they join the transaction. Without
// one, SQLite would commit each of them separately, and a failure halfway would leave part of a
// save in the file.
SqliteTransaction PreferenceTable::beginWrite() {
    return SqliteTransaction(connection_);
}

void PreferenceTable::put(std::string_view key, const PreferenceValue& value) {
    put_.bindText(ValueBinder::kKeyParameter, key);
    std::visit(ValueBinder(put_), value);
    put_.run();
}

void PreferenceTable::erase(std::string_view key) {
    // A key with no row matches nothing and is no error, which suits a key both set and deleted
    // since the last save.
    erase_.bindText(1, key);
    erase_.run();
}

void PreferenceTable::eraseAll() {
    eraseAll_.run();
}

}  // namespace engine
