#include "engine/store/SqliteTransaction.h"

#include "engine/store/SqliteConnection.h"

namespace engine {

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
    connection_.execute("BEGIN IMMEDIATE");
}

// A failed COMMIT may leave the transaction open or may already have undone it; rollback()
// handles both.
SqliteTransaction::~SqliteTransaction() {
    connection_.rollback();
}

void SqliteTransaction::commit() {
    connection_.execute("COMMIT");
}

}  // namespace engine
