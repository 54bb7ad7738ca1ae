/*
 * Checks that preferences survive on disk exactly as they were saved, through reopening, crashes,
 * damaged files, failed saves and a save folder that turns up late. Writes change the store in
 * memory and reach the SQLite file only with a save, so the tests usually open a second store on
 * the same file to see what was really written. The fixtures give every test a folder of its own,
 * while small scoped objects create an obstacle or change the environment and undo it afterwards.
 * Expected failures are recognised by fragments of the logged errors.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>

#include "engine/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteConnection.h"
#include "support/StoreFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using namespace testing_support::storeFiles;

std::string allLogLines() {
    std::string lines;
    for (const LogEntry& entry : log().entries()) lines += entry.text + "\n";
    return lines;
}

// All the fragments must occur in one and the same error entry. Pieces spread over several
// messages do not count.
bool loggedErrorWith(std::initializer_list<std::string> fragments) {
    return std::ranges::any_of(log().entries(), [&](const LogEntry& entry) {
        return entry.level == LogLevel::Error &&
               std::ranges::all_of(fragments, [&](const std::string& fragment) {
                   return entry.text.find(fragment) != std::string::npos;
               });
    });
}

// Parameterised cases are tables of structs with a `name`, which names and prints them.
template <typename Case>
requires requires(const Case& c) {
    std::string_view(c.name);
}
// GoogleTest prints a parameter through this operator and would otherwise dump its raw bytes. The
// constraint keeps the template away from types without a textual name.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// GoogleTest uses the result as the last part of the test's name, so the names in a table must be
// unique and made of plain letters, digits or underscores.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return tested.param.name;
    }
};

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        // Names of parameterised tests contain slashes, which would create nested folders. For
        // example, "Ends/PreferenceStoreCrashTest.OnlySavedWritesSurvive/Killed" becomes
        // "Ends_PreferenceStoreCrashTest.OnlySavedWritesSurvive_Killed".
        std::ranges::replace(name, '/', '_');
        dir_ = fs::path(BRASOVA_TEST_SCRATCH) / "PreferenceStore" / name;
        // The folder is emptied before the test and not after it, so the files of the last run
        // stay available for inspection.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        log().clear();
    }

    fs::path storeFile() const { return dir_ / PreferenceStore::kFileName; }

    // The moved-aside copies of damaged stores (their own side files not counted).
    std::vector<fs::path> damagedFiles() const {
        std::vector<fs::path> found;
        const std::string prefix = std::string(PreferenceStore::kFileName) + ".damaged-";
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // SQLite keeps its write-ahead log and shared memory beside the database under these
            // suffixes. They belong to a copy already counted.
            const bool sideFile = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with(prefix) && !sideFile) found.push_back(entry.path());
        }
        // Directory iteration has no defined order.
        std::ranges::sort(found);
        return found;
    }

    fs::path dir_;
};

TEST_F(PreferenceStoreTest, ValuesOfEveryTypeSurviveReopening) {
    const std::string longText(100'000, 'q');
    const std::string unicodeText = "Brașov — ciorbă 🍲 拉面 «ok»";
    const std::array<int, 7> record{
        1, 3, -250, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0, -1};
    {
        // The inner scope closes this store before the next one opens, so the values read below
        // can only come from the file.
        PreferenceStore store(storeFile());
        store.setInt("negative", -123456);
        store.setInt("max", std::numeric_limits<int>::max());
        store.setInt("min", std::numeric_limits<int>::min());
        store.setFloat("third", 1.0f / 3.0f);
        store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.setFloat("huge", -std::numeric_limits<float>::max());
        store.setFloat("minusZero", -0.0f);
        store.setFloat("infinity", std::numeric_limits<float>::infinity());
        store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.setString("long", longText);
        store.setString("unicode", unicodeText);
        store.setString("empty", "");
        store.setIntArray("Restaurant2_level_14", record);
        store.setIntArray("noElements", {});
        EXPECT_TRUE(store.hasUnsavedChanges());
        ASSERT_TRUE(store.save());
        EXPECT_FALSE(store.hasUnsavedChanges());
    }
    PreferenceStore store(storeFile());
    EXPECT_EQ(store.getInt("negative"), -123456);
    EXPECT_EQ(store.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getInt("min"), std::numeric_limits<int>::min());
    // The comparison is exact on purpose: a float must come back as the same value, not merely a
    // close one.
    EXPECT_EQ(store.getFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(store.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.getFloat("huge"), -std::numeric_limits<float>::max());
    EXPECT_EQ(store.getFloat("minusZero"), 0.0f);
    // Negative zero compares equal to 0.0f, so only the sign bit shows that it was kept. NaN
    // likewise needs its own check below, since it is not equal even to itself.
    EXPECT_TRUE(std::signbit(store.getFloat("minusZero")));
    EXPECT_EQ(store.getFloat("infinity"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
    EXPECT_EQ(store.getString("long"), longText);
    EXPECT_EQ(store.getString("unicode"), unicodeText);
    // An absent key also reads as an empty string, so only hasKey tells a stored empty value from
    // a missing one. The same goes for the empty array.
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.getString("empty"), "");
    EXPECT_EQ(store.getIntArray("Restaurant2_level_14"),
              std::vector<int>(record.begin(), record.end()));
    EXPECT_TRUE(store.hasKey("noElements"));
    EXPECT_TRUE(store.getIntArray("noElements").empty());
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_TRUE(damagedFiles().empty());
    EXPECT_EQ(log().count(LogLevel::Error, ""), 0u);
}

TEST_F(PreferenceStoreTest, AbsentKeysAndKeysOfAnotherTypeReadAsDefaults) {
    PreferenceStore store(storeFile());
    EXPECT_FALSE(store.hasKey("GlobalCoins"));
    EXPECT_EQ(store.getInt("GlobalCoins"), 0);
    EXPECT_EQ(store.getFloat("VolumeMusic"), 0.0f);
    EXPECT_EQ(store.getString("name"), "");
    EXPECT_TRUE(store.getIntArray("Restaurant1_level_1").empty());
    // Reading absent keys must not create them or leave anything to save.
    EXPECT_FALSE(store.hasUnsavedChanges());

    store.setString("text", "12");
    // There is no conversion between types: the text "12" reads as the default 0, not as 12.
    EXPECT_EQ(store.getInt("text"), 0);
    EXPECT_EQ(store.getFloat("text"), 0.0f);
    EXPECT_TRUE(store.getIntArray("text").empty());
    store.setIntArray("record", std::array{1, 2});
    EXPECT_EQ(store.getInt("record"), 0);
    EXPECT_EQ(store.getString("record"), "");

    // A new write replaces the old type, also in the file.
    store.setInt("text", 7);
    ASSERT_TRUE(store.save());
    PreferenceStore reopened(storeFile());
    EXPECT_EQ(reopened.getInt("text"), 7);
    EXPECT_EQ(reopened.getString("text"), "");
}

TEST_F(PreferenceStoreTest, DeletedKeysStayDeletedAfterReopening) {
    {
        PreferenceStore store(storeFile());
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.setInt("c", 3);
        ASSERT_TRUE(store.save());
        store.deleteKey("b");
        // This key is set and deleted between two saves, so the file never held it. Key "b" was
        // saved before, so its deletion has to remove it from the file.
        store.setInt("neverSaved", 4);
        store.deleteKey("neverSaved");
        EXPECT_FALSE(store.hasKey("b"));
        EXPECT_TRUE(store.hasUnsavedChanges());
        ASSERT_TRUE(store.save());
    }
    {
        PreferenceStore store(storeFile());
        EXPECT_EQ(store.getInt("a"), 1);
        EXPECT_FALSE(store.hasKey("b"));
        EXPECT_EQ(store.getInt("c"), 3);
        EXPECT_FALSE(store.hasKey("neverSaved"));
        // The order matters: deleting everything drops the saved keys, while a value set
        // afterwards belongs to the new state and is kept.
        store.deleteAll();
        store.setInt("afterReset", 5);
        ASSERT_TRUE(store.save());
    }
    PreferenceStore store(storeFile());
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("c"));
    EXPECT_EQ(store.getInt("afterReset"), 5);
}

TEST_F(PreferenceStoreTest, KeysWithSqlMetacharactersAreStoredVerbatim) {
    // These keys would alter a statement if they were pasted into its text, act as wildcards in a
    // pattern, or look like parameters. They must be treated as plain data, including the empty
    // key.
    const std::vector<std::string> keys{
        "'; DROP TABLE preferences; --",
        "x'); DELETE FROM preferences; --",
        "\"quoted\"",
        "100%_match*",
        "",
        "ключ-鍵-🍔",
        "back\\slash\nnew line",
        "?1 :name @p $v",
    };
    {
        PreferenceStore store(storeFile());
        store.setInt("plain", 42);
        for (const std::string& key : keys) store.setString(key, "value of " + key);
        ASSERT_TRUE(store.save());
    }
    PreferenceStore store(storeFile());
    // This value would be gone if one of the keys had run as a statement.
    EXPECT_EQ(store.getInt("plain"), 42);
    for (const std::string& key : keys) {
        EXPECT_EQ(store.getString(key), "value of " + key) << "key: " << key;
    }
    // The quotation marks are part of the stored key, so the bare word is a different key.
    EXPECT_FALSE(store.hasKey("quoted"));
}

TEST_F(PreferenceStoreTest, FileIsAWalModeSqliteTableWithSchemaVersion) {
    {
        PreferenceStore store(storeFile());
        store.setInt("GlobalCoins", 800);
        ASSERT_TRUE(store.save());
    }
    // The file is read here without the store, which pins down the format itself: table and column
    // names, type names, journal mode and version. A change to any of these affects files that
    // players already have.
    SqliteConnection db(storeFile());
    auto mode = db.prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.columnText(0), "wal");
    auto version = db.prepare("PRAGMA user_version");
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.columnInt64(0), 1);
    auto row = db.prepare("SELECT type, value FROM preferences WHERE key = 'GlobalCoins'");
    ASSERT_TRUE(row.step());
    EXPECT_EQ(row.columnText(0), "int");
    EXPECT_EQ(row.columnInt64(1), 800);
}

// How a child process that holds unsaved writes comes to its end.
enum class ChildEnd { Killed, ExitedWithoutCleanup, DestroyedTheStore };

struct CrashCase {
    const char* name;
    ChildEnd end;
};

class PreferenceStoreCrashTest : public PreferenceStoreTest,
                                 public ::testing::WithParamInterface<CrashCase> {};

// Saves one state, then changes it without saving, and ends in the requested way. The exit codes 3
// and 4 mark a failed save and a switch that did not end the process, so the parent can tell them
// from a proper ending.
[[noreturn]] void runChild(const fs::path& file, ChildEnd end) {
    // The store is on the heap so that one case can destroy it explicitly. The other two end the
    // process without running its destructor.
    auto store = std::make_unique<PreferenceStore>(file);
    store->setInt("GlobalCoins", 800);
    store->setString("name", "Ana");
    if (!store->save()) _exit(3);
    store->setInt("GlobalCoins", 5);
    store->setInt("unsaved", 1);
    store->deleteKey("name");
    switch (end) {
        case ChildEnd::Killed:
            raise(SIGKILL);
            break;
        case ChildEnd::ExitedWithoutCleanup:
            // Unlike exit, _exit skips exit handlers and the flushing of streams, which the child
            // has inherited from the test process.
            _exit(0);
        case ChildEnd::DestroyedTheStore:
            store.reset();
            _exit(0);
    }
    _exit(4);
}

TEST_P(PreferenceStoreCrashTest, OnlySavedWritesSurvive) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child never returns from this call, otherwise it would go on running the remaining tests
    // as a second copy.
    if (child == 0) runChild(storeFile(), GetParam().end);

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The way the child ended is checked first. Without this, a child that failed early could be
    // mistaken for a store that lost its data.
    if (GetParam().end == ChildEnd::Killed) {
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }

    PreferenceStore store(storeFile());
    // The saved 800 must win over the unsaved 5, and the unsaved deletion of "name" must be
    // forgotten. This also holds when the store was destroyed normally, so its destructor does not
    // save.
    EXPECT_EQ(store.getInt("GlobalCoins"), 800);
    EXPECT_EQ(store.getString("name"), "Ana");
    EXPECT_FALSE(store.hasKey("unsaved"));
    EXPECT_TRUE(damagedFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PreferenceStoreCrashTest,
    ::testing::Values(CrashCase{"Killed", ChildEnd::Killed},
                      CrashCase{"ExitedWithoutCleanup", ChildEnd::ExitedWithoutCleanup},
                      CrashCase{"DestroyedTheStore", ChildEnd::DestroyedTheStore}),
    CaseName());

struct DamageCase {
    const char* name;
    void (*make)(const fs::path& file);
    const char* reason;  // a piece of the logged explanation
};

class PreferenceStoreDamageTest : public PreferenceStoreTest,
                                  public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PreferenceStoreDamageTest, FileIsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(storeFile());
    // A failed assertion inside the helper ends only the helper. This stops the test before it
    // examines a file that was not prepared properly.
    ASSERT_FALSE(HasFailure());
    // The bytes are kept now because opening the store moves the file away. Later they prove that
    // the moved copy is unchanged.
    const std::string originalBytes = readBytes(storeFile());
    const std::string originalLog = readBytes(withSuffix(storeFile(), "-wal"));
    log().clear();

    {
        PreferenceStore store(storeFile());
        const std::vector<fs::path> aside = damagedFiles();
        // The next lines use the first element, so the test must stop here if no copy was made.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(
            loggedErrorWith({storeFile().string() + " ", aside[0].string(), GetParam().reason}))
            << allLogLines();
        EXPECT_EQ(readBytes(aside[0]), originalBytes);
        // A file without a log of its own may have been given an empty one by SQLite.
        EXPECT_EQ(readBytes(withSuffix(aside[0], "-wal")), originalLog);

        EXPECT_FALSE(store.hasKey("GlobalCoins"));
        EXPECT_FALSE(store.hasKey("line0"));
        store.setInt("fresh", 1);
        ASSERT_TRUE(store.save());
    }
    // The second opening must find a sound store: no error is logged and no further copy is put
    // aside.
    log().clear();
    PreferenceStore reopened(storeFile());
    EXPECT_EQ(reopened.getInt("fresh"), 1);
    EXPECT_EQ(damagedFiles().size(), 1u);
    EXPECT_EQ(log().count(LogLevel::Error, ""), 0u);
}

// A store with a newer schema version goes the same way as a damaged one. It is moved aside with
// its contents intact, not overwritten or read on a guess.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PreferenceStoreDamageTest,
    ::testing::Values(DamageCase{"Garbage", writeGarbage, "not a database"},
                      DamageCase{"TruncatedStore", writeTruncatedStore, "malformed"},
                      DamageCase{"CorruptedPage", writeStoreWithCorruptedPage, "integrity check: "},
                      DamageCase{"MistypedValue", writeStoreWithMistypedValue,
                                 "CHECK constraint failed in preferences"},
                      DamageCase{"ForeignDatabase", writeForeignDatabase, "unexpected tables"},
                      DamageCase{"TableWithOtherColumns", writeTableWithOtherColumns,
                                 "unexpected tables or columns (schema version 1)"},
                      DamageCase{"NewerVersion", writeNewerStoreWithLiveLog,
                                 "schema version 2 is newer"}),
    CaseName());

// The second copy must not overwrite the first, even though both come from the same path within
// moments.
TEST_F(PreferenceStoreTest, EachDamagedFileKeepsItsOwnName) {
    writeBytes(storeFile(), "first damaged file");
    { PreferenceStore store(storeFile()); }
    writeBytes(storeFile(), "second damaged file");
    { PreferenceStore store(storeFile()); }

    const std::vector<fs::path> aside = damagedFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{readBytes(aside[0]), readBytes(aside[1])};
    // The copies are ordered by file name, which need not follow the order in which they were
    // made, so the contents are sorted before comparing.
    std::ranges::sort(contents);
    EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

// Save failures a player can meet. Each obstacle lasts as long as the object.
class Obstacle {
public:
    virtual ~Obstacle() = default;
};

// A full disk as the kernel reports it for one process: writes past the limit fail.
class FileSizeLimit : public Obstacle {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // fail the write, keep the process
        // Only the soft limit is lowered. Keeping the hard limit lets the destructor raise the
        // soft one again without special rights.
        const rlimit limited{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() override {
        // The limit is lifted before the old signal handling returns. In the opposite order, a
        // write past the limit in between could end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Another process in the middle of writing the same file.
class ForeignWriteLock : public Obstacle {
public:
    explicit ForeignWriteLock(const fs::path& file) : connection_(file) {
        // BEGIN IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for the
        // first write and obstruct nothing.
        connection_.execute("BEGIN IMMEDIATE");
    }
    // Rolling back gives up the lock and leaves the file as it was.
    ~ForeignWriteLock() override { connection_.rollback(); }

private:
    SqliteConnection connection_;
};

struct SaveFailureCase {
    const char* name;
    // Whoever receives the returned object decides how long the obstacle lasts: it disappears with
    // the pointer.
    std::function<std::unique_ptr<Obstacle>(const fs::path& file)> obstruct;
    const char* reason;
};

class PreferenceStoreSaveFailureTest : public PreferenceStoreTest,
                                       public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(PreferenceStoreSaveFailureTest, ChangesStayPendingAndTheNextSaveWritesThem) {
    // At 1,048,576 bytes this value cannot fit under the 262,144 byte limit of the full-disk case,
    // so that save is bound to fail while writing.
    const std::string bigText(1 << 20, 'z');
    PreferenceStore store(storeFile());
    store.setInt("GlobalCoins", 800);
    ASSERT_TRUE(store.save());

    store.setInt("GlobalCoins", 950);
    store.setIntArray("Restaurant1_level_1", std::array{1, 3, 120, 40, 2, 12, 15});
    store.setString("big", bigText);
    {
        // The obstacle lives only in this block, so the checks that follow can open the file
        // freely.
        const auto obstacle = GetParam().obstruct(storeFile());
        EXPECT_FALSE(store.save());
    }
    EXPECT_TRUE(loggedErrorWith({"cannot save to " + storeFile().string() + ": ", GetParam().reason,
                                 "(changes kept in memory)"}))
        << allLogLines();
    // A failed save switches this state off but keeps the pending changes, and reads still give
    // the new values. The next successful save switches it on again.
    EXPECT_FALSE(store.isSaving());
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(store.getInt("GlobalCoins"), 950);
    {
        // Nothing of the failed save reached the file.
        PreferenceStore onDisk(storeFile());
        // The save is all or nothing. Even the small changes, which would have fitted, must be
        // absent from the file.
        EXPECT_EQ(onDisk.getInt("GlobalCoins"), 800);
        EXPECT_FALSE(onDisk.hasKey("Restaurant1_level_1"));
        EXPECT_FALSE(onDisk.hasKey("big"));
    }

    // Nothing is set again before this call, so whatever it writes must come from the changes kept
    // after the failure.
    ASSERT_TRUE(store.save());
    EXPECT_TRUE(store.isSaving());
    EXPECT_FALSE(store.hasUnsavedChanges());
    PreferenceStore onDisk(storeFile());
    EXPECT_EQ(onDisk.getInt("GlobalCoins"), 950);
    EXPECT_EQ(onDisk.getIntArray("Restaurant1_level_1").size(), 7u);
    EXPECT_EQ(onDisk.getString("big"), bigText);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, PreferenceStoreSaveFailureTest,
    ::testing::Values(SaveFailureCase{"DiskFull",
                                      [](const fs::path&) {
                                          return std::make_unique<FileSizeLimit>(256 * 1024);
                                      },
                                      "disk I/O error"},
                      SaveFailureCase{"FileLockedByAnotherWriter",
                                      [](const fs::path& file) {
                                          return std::make_unique<ForeignWriteLock>(file);
                                      },
                                      "database is locked"}),
    CaseName());

// A store out of reach at start: the parent of its path is a regular file (which stops
// root too) until arrive() moves the folder `folder()` into its place.
class LateStoreTest : public PreferenceStoreTest {
protected:
    fs::path saves() const { return dir_ / "saves"; }
    fs::path lateFile() const { return saves() / PreferenceStore::kFileName; }
    fs::path folder() const { return dir_ / "arriving"; }

    // With a regular file in the folder's place, a path below it cannot be opened or created.
    // Tests put what is to arrive into the other folder, which is free to use meanwhile.
    void SetUp() override {
        PreferenceStoreTest::SetUp();
        writeBytes(saves(), "a file where the save folder should be");
        fs::create_directories(folder());
    }
    void arrive() const {
        // The file has to go first, because a directory cannot be renamed onto a regular file.
        fs::remove(saves());
        fs::rename(folder(), saves());
    }
};

// What a first run seeds, with a key the saved progress lacks.
void seedNewGame(PreferenceStore& store) {
    store.setInt("GlobalCoins", 800);
    store.setInt("GlobalGems", 10);
    store.setInt("unlockedRestaurant", 1);
    store.setInt("tutorialDone", 1);
}

TEST_F(LateStoreTest, SavedProgressFoundLateWinsOverTheNewGame) {
    {
        PreferenceStore progress(folder() / PreferenceStore::kFileName);
        progress.setInt("GlobalCoins", 4242);
        progress.setInt("GlobalGems", 99);
        progress.setInt("unlockedRestaurant", 3);
        ASSERT_TRUE(progress.save());
    }
    PreferenceStore store(lateFile());
    // The constructor does not fail when the file is out of reach. The store works in memory,
    // reports that it is not saving, and logs the reason.
    EXPECT_FALSE(store.isSaving());
    EXPECT_TRUE(loggedErrorWith({"cannot open " + lateFile().string() + ": "})) << allLogLines();
    seedNewGame(store);
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.isSaving());

    arrive();
    // The save itself tries the file again. Here it finds three saved keys and takes them over, so
    // it succeeds although the run's own values are dropped.
    ASSERT_TRUE(store.save());
    EXPECT_TRUE(store.isSaving());
    EXPECT_TRUE(
        loggedErrorWith({"opened " + lateFile().string() + " at last; it holds 3 saved keys",
                         "unsaved changes are dropped"}))
        << allLogLines();
    EXPECT_FALSE(store.hasUnsavedChanges());
    // The coins are the saved 4242, not the seeded 800. The seeded "tutorialDone" goes as well,
    // because the two sets of values are not merged key by key.
    EXPECT_EQ(store.getInt("GlobalCoins"), 4242);
    EXPECT_EQ(store.getInt("GlobalGems"), 99);
    EXPECT_EQ(store.getInt("unlockedRestaurant"), 3);
    EXPECT_FALSE(store.hasKey("tutorialDone"));

    // Saving goes on from the player's progress.
    store.setInt("GlobalCoins", 4300);
    ASSERT_TRUE(store.save());
    PreferenceStore reopened(lateFile());
    EXPECT_TRUE(reopened.isSaving());
    EXPECT_EQ(reopened.getInt("GlobalCoins"), 4300);
    EXPECT_EQ(reopened.getInt("GlobalGems"), 99);
    EXPECT_EQ(reopened.getInt("unlockedRestaurant"), 3);
    EXPECT_FALSE(reopened.hasKey("tutorialDone"));
}

struct EmptyArrival {
    // Both kinds of arrival hold no saved progress: either the folder is empty, or it contains a
    // store without keys.
    const char* name;
    void (*make)(const fs::path& file);
};

class LateEmptyStoreTest : public LateStoreTest,
                           public ::testing::WithParamInterface<EmptyArrival> {};

TEST_P(LateEmptyStoreTest, TakesTheRunsValues) {
    GetParam().make(folder() / PreferenceStore::kFileName);
    PreferenceStore store(lateFile());
    seedNewGame(store);
    // Seeding and then deleting everything leaves only the coins set afterwards. The gems must
    // therefore be missing from the file once it can be written.
    store.deleteAll();
    store.setInt("GlobalCoins", 950);
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(loggedErrorWith({"cannot save to " + lateFile().string() + ": "}));
    EXPECT_TRUE(store.hasUnsavedChanges());
    // A failed save must not remove or replace whatever blocks the path.
    EXPECT_EQ(readBytes(saves()), "a file where the save folder should be");

    arrive();
    ASSERT_TRUE(store.save());
    EXPECT_TRUE(store.isSaving());
    PreferenceStore reopened(lateFile());
    // There is no progress to protect here, so the run's values are written, in contrast to a late
    // store that already has keys.
    EXPECT_EQ(reopened.getInt("GlobalCoins"), 950);
    EXPECT_FALSE(reopened.hasKey("GlobalGems"));
}

INSTANTIATE_TEST_SUITE_P(Arrivals, LateEmptyStoreTest,
                         ::testing::Values(EmptyArrival{"NoFile", [](const fs::path&) {}},
                                           EmptyArrival{"StoreWithoutKeys",
                                                        [](const fs::path& file) {
                                                            // Opening a store and closing it again is enough to
                                                            // create a file without keys.
                                                            PreferenceStore empty(file);
                                                        }}),
                         CaseName());

// Sets or unsets an environment variable for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may become invalid
        // when the variable is changed. No saved value means that the variable was not set, which
        // differs from being set to nothing.
        if (const char* old = std::getenv(name)) saved_ = old;
        set(value);
    }
    ~ScopedVariable() { set(saved_ ? saved_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const char* value) {
        // A null pointer removes the variable, while an empty string sets it to an empty value.
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

// Writes that belong together reach the file together when the outermost batch ends, whoever
// asked for a save among them.
TEST_F(PreferenceStoreTest, ABatchSavesItsWritesTogetherAtItsEnd) {
    PreferenceStore store(storeFile());
    const auto inFile = [&](std::string_view key) {
        // A new store is opened for each question, so the answer comes from the file and not from
        // the memory of the store being tested.
        return PreferenceStore(storeFile()).hasKey(key);
    };
    {
        const PreferenceStore::SaveBatch outer(store);
        store.setInt("record", 3);
        {
            const PreferenceStore::SaveBatch inner(store);
            store.setInt("unlocked", 2);
            // Inside a batch, a save is only noted and reports success. The checks below show that
            // the file does not have the values yet.
            EXPECT_TRUE(store.save()) << "the store is saving, only later";
        }
        EXPECT_FALSE(inFile("record")) << "an inner batch leaves the saving to the outer one";
        store.setInt("currentLevel", 1);
        EXPECT_FALSE(inFile("unlocked"));
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
    // The outer batch has just been destroyed, and that wrote all three values without a further
    // call to save.
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_TRUE(inFile("record") && inFile("unlocked") && inFile("currentLevel"));
}

TEST(PreferenceStoreDirectory, FollowsOverrideThenXdgThenHome) {
    struct Case {
        const char* saveDir;
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // The rows cover, in order, the override taken as it is, an empty override that counts as
    // unset, an empty data folder, and a relative data folder. The last two are ignored in favour
    // of the home folder.
    const Case cases[] = {
        {"/saves", "/data", "/home/ana", "/saves"},
        {"", "/data", "/home/ana", "/data/brasova"},
        {nullptr, "", "/home/ana", "/home/ana/.local/share/brasova"},
        {nullptr, "relative/data", "/home/ana", "/home/ana/.local/share/brasova"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The three variables are restored at the end of each round, so no row sees the settings
        // of the one before and the process keeps its own environment.
        const ScopedVariable saveDir("BRASOVA_SAVE_DIR", c.saveDir);
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(PreferenceStore::defaultDirectory(), fs::path(c.expected));
    }
}

}  // namespace
}  // namespace engine
