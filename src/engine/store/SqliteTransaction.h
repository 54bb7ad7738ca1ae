#pragma once

namespace engine {

class SqliteConnection;

// One write transaction: everything in it reaches the file together at commit(), or none of
// it does. Leaving the scope without commit() rolls back.
class SqliteTransaction {
public:
    // Takes the write lock at once, so a busy file fails here rather than halfway through.
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteConnection& connection_;
};

}  // namespace engine
