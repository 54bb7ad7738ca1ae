#include "engine/store/StoreCopy.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/store/PreferenceTable.h"
#include "engine/store/SqliteConnection.h"
#include "engine/store/SqliteError.h"
#include "engine/store/StoreFiles.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A game opening or saving the store at that moment holds it for a few milliseconds.
constexpr std::chrono::seconds kBusyTimeout{2};

// SQLite would read "file:..." as a URI where URIs are switched on; an absolute path never is.
fs::path literal(const fs::path& path) {
    return fs::absolute(path).lexically_normal();
}

bool isSameFile(const fs::path& one, const fs::path& other) {
    std::error_code error;
    return fs::equivalent(one, other, error);
}

// The temporary file and whatever SQLite left beside it go when the copy does not finish.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path file) : file_(std::move(file)) { remove(); }
    ~TemporaryFile() {
        if (!kept_) remove();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& path() const { return file_; }
    // Renames it to `destination`, which it replaces.
    void moveTo(const fs::path& destination) {
        storeFiles::removeSideFiles(file_);
        fs::rename(file_, destination);
        kept_ = true;
    }

private:
    void remove() {
        std::error_code ignored;
        fs::remove(file_, ignored);
        storeFiles::removeSideFiles(file_);
    }

    fs::path file_;
    bool kept_ = false;
};

// Throws StoreCopyError with `what` and the reason the file is not a sound store.
void verifyStore(const fs::path& file, const std::string& what) {
    try {
        PreferenceTable::verify(file);
    } catch (const PreferenceTable::DamagedFile& damage) {
        throw StoreCopyError(what + " is not a save of this game: " + damage.what());
    } catch (const SqliteError& error) {
        throw StoreCopyError(what + " cannot be read: " + error.what());
    }
}

// A consistent copy even while a game writes to `store`: its own transaction sees one state.
void snapshot(const fs::path& store, const fs::path& copy) {
    SqliteConnection source(store, SqliteConnection::Access::ReadOnly);
    source.setBusyTimeout(kBusyTimeout);
    // The copy is synced to the disk before it is renamed into place.
    source.execute("PRAGMA synchronous = FULL");
    auto vacuum = source.prepare("VACUUM INTO ?1");
    vacuum.bindText(1, copy.string());
    vacuum.run();
}

// A game with the store open would go on saving into it once it is put aside: a connection
// that holds it open keeps anyone else from locking it alone.
void refuseWhileInUse(const fs::path& store) {
    if (!fs::exists(store)) return;
    try {
        SqliteConnection connection(store);
        connection.setCheckpointOnClose(false);  // left exactly as it is
        connection.execute("PRAGMA locking_mode = EXCLUSIVE");
        connection.execute("BEGIN EXCLUSIVE");
        connection.execute("COMMIT");
    } catch (const SqliteError& error) {
        // Anything else (a damaged store, say) is no reason to keep it.
        if (error.meansBusy()) {
            throw StoreCopyError("the game is running with the store " + store.string() +
                                 " open: quit it first");
        }
    }
}

// Both ways: a snapshot of `source` written to a temporary beside `destination`, checked,
// then renamed over it. `before` runs once the copy is sound, just before the rename.
void copyWhole(
    const fs::path& source, const fs::path& destination, std::string_view suffix,
    const std::function<void()>& before = [] {}) {
    TemporaryFile copy(storeFiles::withSuffix(destination, suffix));
    try {
        snapshot(source, copy.path());
    } catch (const SqliteError& error) {
        throw StoreCopyError("cannot copy " + source.string() + " to " + copy.path().string() +
                             ": " + error.what());
    }
    verifyStore(copy.path(), copy.path().string());
    try {
        before();
        copy.moveTo(destination);
    } catch (const fs::filesystem_error& error) {
        throw StoreCopyError("cannot write " + destination.string() + ": " +
                             error.code().message());
    }
}

}  // namespace

void exportStore(const fs::path& storeFile, const fs::path& targetFile) {
    const fs::path store = literal(storeFile);
    const fs::path target = literal(targetFile);
    if (!fs::exists(store)) throw StoreCopyError("there is no save store at " + store.string());
    if (fs::is_directory(target)) throw StoreCopyError(target.string() + " is a directory");
    if (isSameFile(store, target)) {
        throw StoreCopyError(target.string() + " is the save store itself");
    }
    verifyStore(store, "the save store " + store.string());
    copyWhole(store, target, ".partial");
}

fs::path importStore(const fs::path& sourceFile, const fs::path& storeFile) {
    const fs::path source = literal(sourceFile);
    const fs::path store = literal(storeFile);
    const fs::file_status status = fs::status(source);
    if (!fs::exists(status)) throw StoreCopyError(source.string() + " does not exist");
    if (fs::is_directory(status)) throw StoreCopyError(source.string() + " is a directory");
    if (!fs::is_regular_file(status)) throw StoreCopyError(source.string() + " is not a file");
    if (isSameFile(source, store)) {
        throw StoreCopyError(source.string() + " is the save store itself");
    }
    verifyStore(source, source.string());
    refuseWhileInUse(store);
    try {
        fs::create_directories(store.parent_path());
    } catch (const fs::filesystem_error& error) {
        throw StoreCopyError("cannot make the save folder " + store.parent_path().string() + ": " +
                             error.code().message());
    }
    fs::path aside;
    copyWhole(source, store, ".incoming", [&] {
        if (fs::exists(store)) aside = storeFiles::moveAside(store, "replaced");
    });
    return aside;
}

}  // namespace engine
