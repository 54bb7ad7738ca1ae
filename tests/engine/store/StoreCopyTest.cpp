/*
 * Drives exportStore and importStore against real SQLite files in a scratch folder and checks what
 * is on disk afterwards. The fixture saves a small store first; a test then copies it out, copies
 * a file in over it, or hands over something that must be refused. Refusals run from two tables,
 * where a row builds the bad situation and names a piece of the StoreCopyError message it expects.
 * Success is judged by reopening the files as PreferenceStore, refusal by comparing bytes and
 * folder listings taken before and after. Stores are closed at the end of a scope before an
 * import, because an open one counts as a running game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteConnection.h"
#include "engine/store/StoreCopy.h"
#include "support/ScratchStore.h"
#include "support/StoreFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace testing_support::storeFiles;

// The player's progress in the store every test starts from.
constexpr int kStoredCoins = 800;

// Gives each test its own folder holding one saved, closed store with 800 coins. A different
// number found later therefore shows that the wrong file was opened or that a copy went astray.
class StoreCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing_support::freshScratchDir();
        // A local, so the store is closed again when SetUp returns. Kept open, it would make
        // imports into this file fail as under a running game.
        PreferenceStore store(storeFile());
        store.setInt("GlobalCoins", kStoredCoins);
        ASSERT_TRUE(store.save());
        // Drops what setting up may have logged, so a test that counts errors sees those of its
        // own work.
        log().clear();
    }

    fs::path storeFile() const { return dir_ / "save" / PreferenceStore::kFileName; }
    fs::path file(const std::string& name) const { return dir_ / name; }

    // Everything in the save folder but the store's own side files.
    std::vector<std::string> saveFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(storeFile().parent_path())) {
            const std::string name = entry.path().filename().string();
            // SQLite makes and removes its write-ahead log and shared memory files as connections
            // open and close. Counting them would make two listings differ although no copy
            // touched the folder.
            if (!name.ends_with("-wal") && !name.ends_with("-shm")) names.push_back(name);
        }
        // A directory iterator promises no order, and the listings are compared element by
        // element.
        std::ranges::sort(names);
        return names;
    }

    fs::path dir_;
};

// A newer game's store whose version sits in the file itself, not only in its log.
void writeNewerStore(const fs::path& file) {
    {
        // The inner scope closes this store before the raw connection opens the same file, so the
        // version is changed on a finished store.
        PreferenceStore store(file);
        store.setInt("GlobalCoins", 5);
        ASSERT_TRUE(store.save());
    }
    SqliteConnection db(file);
    // user_version is a number in the database header that SQLite leaves to the application. The 2
    // set here is the one the refusal quotes as "schema version 2 is newer".
    db.execute("PRAGMA user_version = 2");
}

void writeEmptyFile(const fs::path& file) {
    // SQLite opens a file of zero bytes as an empty database, so this case is about missing
    // content and not about a broken format.
    writeBytes(file, "");
}

void makeDirectory(const fs::path& file) {
    fs::create_directories(file / "inside");
}

// Leaves the path unused, so the row for a missing file can go through the same call as the
// others.
void makeNothing(const fs::path&) {}

// One bad candidate for import: make builds it at the path it is given, and reason must occur in
// the message of the refusal.
struct RefusedImport {
    const char* name;
    void (*make)(const fs::path& file);
    const char* reason;  // a piece of the message
};

// PrintToStringParamName builds the test's name from this output, so the names must be unique
// within a table and hold just letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, const RefusedImport& c) {
    return out << c.name;
}

class RefusedImportTest : public StoreCopyTest,
                          public ::testing::WithParamInterface<RefusedImport> {};

TEST_P(RefusedImportTest, SaysWhyOnOneLineAndLeavesTheStoreAsItWas) {
    const fs::path candidate = file("candidate.sqlite3");
    GetParam().make(candidate);
    // An ASSERT that fails inside make returns from that helper alone. This check ends the test
    // too, before a half-built candidate is imported.
    ASSERT_FALSE(HasFailure());
    const std::string storeBytes = readBytes(storeFile());
    const std::vector<std::string> folderBefore = saveFolder();

    try {
        importStore(candidate, storeFile());
        // Reached when the import returns normally. An exception of another type passes the
        // handler below and fails the test as well.
        FAIL() << "imported " << candidate;
    } catch (const StoreCopyError& refused) {
        const std::string message = refused.what();
        EXPECT_NE(message.find(candidate.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    // The bytes are compared before the store is opened below, so that opening it cannot affect
    // the comparison.
    EXPECT_EQ(readBytes(storeFile()), storeBytes);
    EXPECT_EQ(saveFolder(), folderBefore) << "nothing put aside, nothing left behind";
    PreferenceStore store(storeFile());
    EXPECT_EQ(store.getInt("GlobalCoins"), kStoredCoins);
}

// The rows go from files SQLite cannot read, through readable databases with wrong content, to
// paths that hold no file. Several share one expected text, as both table cases do, since a player
// is told the same thing.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedImportTest,
    ::testing::Values(
        RefusedImport{"RandomBytes", writeGarbage, "not a database"},
        RefusedImport{"TruncatedStore", writeTruncatedStore, "malformed"},
        RefusedImport{"CorruptedPage", writeStoreWithCorruptedPage, "not a save of this game"},
        RefusedImport{"MistypedValue", writeStoreWithMistypedValue, "holds a malformed value"},
        RefusedImport{"ForeignSqliteFile", writeForeignDatabase, "unexpected tables"},
        RefusedImport{"TableWithOtherColumns", writeTableWithOtherColumns, "unexpected tables"},
        RefusedImport{"NewerVersion", writeNewerStore, "schema version 2 is newer"},
        RefusedImport{"EmptyFile", writeEmptyFile, "holds no saved game"},
        RefusedImport{"Directory", makeDirectory, "is a directory"},
        RefusedImport{"Missing", makeNothing, "does not exist"}),
    ::testing::PrintToStringParamName());

TEST_F(StoreCopyTest, ExportedSaveImportsIntoAnotherStoreWholeAndTheOldStoreIsKeptAside) {
    // The lowest int is in the record to catch an array encoding that loses the sign or the range.
    const std::array<int, 3> record{1, 3, std::numeric_limits<int>::min()};
    {
        PreferenceStore store(storeFile());
        // The text holds a two-byte and a four-byte UTF-8 character, so a copy that mangles either
        // is noticed.
        store.setString("name", "Brașov 🍲");
        store.setFloat("volume", 0.25f);
        store.setIntArray("Restaurant1_level_1", record);
        ASSERT_TRUE(store.save());
        // Unsaved values are not the store's yet: the copy holds what a crash would leave.
        store.setInt("unsaved", 1);
        // Called while the store is still open: an export works beside a running game, whereas an
        // import is refused.
        exportStore(storeFile(), file("backup.sqlite3"));
    }
    EXPECT_FALSE(fs::exists(file("backup.sqlite3.partial")));

    const fs::path otherStore = dir_ / "other" / PreferenceStore::kFileName;
    {
        PreferenceStore other(otherStore);
        // Three coins against the 800 in the backup tell the replaced store from the imported one
        // in the checks below.
        other.setInt("GlobalCoins", 3);
        ASSERT_TRUE(other.save());
    }
    const fs::path aside = importStore(file("backup.sqlite3"), otherStore);

    PreferenceStore imported(otherStore);
    EXPECT_EQ(imported.getInt("GlobalCoins"), kStoredCoins);
    EXPECT_EQ(imported.getString("name"), "Brașov 🍲");
    EXPECT_FLOAT_EQ(imported.getFloat("volume"), 0.25f);
    EXPECT_EQ(imported.getIntArray("Restaurant1_level_1"),
              std::vector<int>(record.begin(), record.end()));
    EXPECT_FALSE(imported.hasKey("unsaved"));
    EXPECT_EQ(log().count(LogLevel::Error, ""), 0u) << "the imported store opens as sound";

    // Fatal, because the path is taken apart and opened as a store in the following lines.
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), otherStore.parent_path());
    EXPECT_TRUE(aside.filename().string().starts_with(std::string(PreferenceStore::kFileName) +
                                                      ".replaced-"))
        << aside;
    PreferenceStore old(aside);
    EXPECT_EQ(old.getInt("GlobalCoins"), 3);
}

// A game saving while the player exports: the copy holds the last saved state, whole.
TEST_F(StoreCopyTest, ExportDuringAnotherWritersTransactionCopiesTheCommittedStore) {
    SqliteConnection writer(storeFile());
    // IMMEDIATE takes the write lock at once instead of at the first change, so the export surely
    // meets another writer.
    writer.execute("BEGIN IMMEDIATE");
    // One existing value is changed and one key added. A copy showing 1 coin or the key halfway
    // would have read uncommitted data.
    writer.execute(
        "UPDATE preferences SET value = 1 WHERE key = 'GlobalCoins'; "
        "INSERT INTO preferences VALUES ('halfway', 'int', 1)");
    // Runs on the same thread as the writer, whose COMMIT comes after it. An export that waited
    // for the transaction to end could not succeed here.
    exportStore(storeFile(), file("backup.sqlite3"));
    writer.execute("COMMIT");

    const PreferenceStore copy(file("backup.sqlite3"));
    EXPECT_EQ(copy.getInt("GlobalCoins"), kStoredCoins);
    EXPECT_FALSE(copy.hasKey("halfway"));
}

// The running game would go on saving into the store put aside, and lose the import.
TEST_F(StoreCopyTest, ImportWaitsForTheGameToQuit) {
    exportStore(storeFile(), file("backup.sqlite3"));
    {
        // Opened but never written to: holding the store open is enough for the import to be
        // refused.
        const PreferenceStore running(storeFile());
        // Listed after the store is opened, so the comparison covers the import attempt alone.
        const std::vector<std::string> folderBefore = saveFolder();
        try {
            importStore(file("backup.sqlite3"), storeFile());
            FAIL() << "imported under a running game";
        } catch (const StoreCopyError& refused) {
            EXPECT_NE(std::string(refused.what())
                          .find("the game is running with the store " + storeFile().string()),
                      std::string::npos)
                << refused.what();
        }
        EXPECT_EQ(saveFolder(), folderBefore);
    }
    // The same call succeeds once the scope has closed the store, and the path it returns is that
    // of the store it replaced.
    EXPECT_FALSE(importStore(file("backup.sqlite3"), storeFile()).empty()) << "once it quit";
}

TEST_F(StoreCopyTest, ImportIntoAFolderWithoutAStoreMovesNothingAside) {
    exportStore(storeFile(), file("backup.sqlite3"));
    // Neither folder exists yet, so the import has to create both levels.
    const fs::path fresh = dir_ / "new" / "deeper" / PreferenceStore::kFileName;
    EXPECT_TRUE(importStore(file("backup.sqlite3"), fresh).empty());
    EXPECT_EQ(PreferenceStore(fresh).getInt("GlobalCoins"), kStoredCoins);
}

// A player's file name is a name: no URI, no SQL, no shell reads anything into it.
TEST_F(StoreCopyTest, PathsAreTakenAsTheyStand) {
    // Pasted into a URI, the question mark would start a query; in a quoted SQL string the
    // apostrophe would end the string; in a shell the bracketed part would run as a command.
    const fs::path odd = dir_ / "file:odd name's ?mode=ro;$(touch pwned).sqlite3";
    exportStore(storeFile(), odd);
    ASSERT_TRUE(fs::is_regular_file(odd));
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
    const fs::path store = dir_ / "second" / PreferenceStore::kFileName;
    importStore(odd, store);
    EXPECT_EQ(PreferenceStore(store).getInt("GlobalCoins"), kStoredCoins);
}

// Where an export goes from and to; each case changes one of them.
struct ExportPaths {
    fs::path dir;
    fs::path store;
    fs::path target;
};

// One export that must fail: arrange alters the valid paths it is handed and may create files for
// its case.
struct RefusedExport {
    const char* name;
    void (*arrange)(ExportPaths& paths);
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const RefusedExport& c) {
    return out << c.name;
}

class RefusedExportTest : public StoreCopyTest,
                          public ::testing::WithParamInterface<RefusedExport> {};

// The file the player had at the target stays whole when the export cannot be made.
TEST_P(RefusedExportTest, LeavesTheTargetAsItWas) {
    const fs::path backup = file("backup.sqlite3");
    writeBytes(backup, "last week's backup");
    // A valid export to begin with, so the change made by arrange is what causes the refusal.
    ExportPaths paths{dir_, storeFile(), backup};
    GetParam().arrange(paths);
    ASSERT_FALSE(HasFailure());

    try {
        exportStore(paths.store, paths.target);
        FAIL() << "exported to " << paths.target;
    } catch (const StoreCopyError& refused) {
        EXPECT_NE(std::string(refused.what()).find(GetParam().reason), std::string::npos)
            << refused.what();
    }
    // Checked even where the case points the target elsewhere: the old backup must survive those
    // too.
    EXPECT_EQ(readBytes(backup), "last week's backup");
    EXPECT_FALSE(fs::exists(file("backup.sqlite3.partial")));
    EXPECT_EQ(PreferenceStore(storeFile()).getInt("GlobalCoins"), kStoredCoins);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in the
// struct. Two assign the path inside the call's argument, so the file or folder is made at the new
// place.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedExportTest,
    ::testing::Values(
        RefusedExport{"NoStore",
                      [](ExportPaths& p) { p.store = p.dir / "nowhere" / "store.sqlite3"; },
                      "there is no save store at"},
        RefusedExport{"DamagedStore",
                      [](ExportPaths& p) { writeTruncatedStore(p.store = p.dir / "damaged"); },
                      "malformed"},
        RefusedExport{"TargetIsADirectory",
                      [](ExportPaths& p) { fs::create_directories(p.target = p.dir / "folder"); },
                      "is a directory"},
        RefusedExport{"TargetIsTheStore", [](ExportPaths& p) { p.target = p.store; },
                      "is the save store itself"},
        RefusedExport{"TargetFolderMissing",
                      [](ExportPaths& p) { p.target = p.dir / "missing" / "backup.sqlite3"; },
                      "cannot copy"}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace engine
