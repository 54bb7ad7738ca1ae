/*
 * Serves reads from a map in memory and notes which keys were set or deleted, so that save()
 * writes only those. The constructor fills the map through openTable(); when that fails, table_
 * stays null and save() tries again through openLate(). Setters and deletes touch memory alone. A
 * failed save leaves the noted keys and the delete-all flag as they were, so the next one repeats
 * the whole work.
 */
#include "engine/store/PreferenceStore.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/store/PreferenceTable.h"
#include "engine/store/StoreFiles.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A variable set to nothing counts as unset, so defaultDirectory() falls through to its next
// choice.
const char* nonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)) {
    try {
        takeValues(openTable());
        saving_ = true;
        log().info("PreferenceStore: opened " + file_.string() + " (" +
                   std::to_string(values_.size()) + " keys)");
    } catch (const std::runtime_error& error) {
        log().error("PreferenceStore: cannot open " + file_.string() + ": " + error.what() +
                    " (this run's values stay in memory; each save tries the file again)");
    }
}

PreferenceStore::~PreferenceStore() = default;

fs::path PreferenceStore::defaultDirectory() {
    if (const char* saveDir = nonEmptyVariable("BRASOVA_SAVE_DIR")) return saveDir;
    // The XDG rules say a relative data home is invalid and must be ignored.
    if (const char* dataHome = nonEmptyVariable("XDG_DATA_HOME");
        dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "brasova";
    }
    const char* home = nonEmptyVariable("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local" / "share" / "brasova";
}

int PreferenceStore::getInt(std::string_view key) const {
    return read<int>(key);
}

float PreferenceStore::getFloat(std::string_view key) const {
    return read<float>(key);
}

std::string PreferenceStore::getString(std::string_view key) const {
    return read<std::string>(key);
}

std::vector<int> PreferenceStore::getIntArray(std::string_view key) const {
    return read<std::vector<int>>(key);
}

void PreferenceStore::setInt(std::string_view key, int value) {
    write(key, value);
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    write(key, value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    write(key, std::string(value));
}

void PreferenceStore::setIntArray(std::string_view key, std::span<const int> values) {
    write(key, std::vector<int>(values.begin(), values.end()));
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void PreferenceStore::deleteKey(std::string_view key) {
    // Deleting an absent key leaves no mark, so it gives the next save nothing to do.
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    changedKeys_.emplace(key);
}

void PreferenceStore::deleteAll() {
    values_.clear();
    // Emptying the table covers the earlier changes. Keys set after this are noted again and
    // written after the wipe: deleteAll() then setInt("a", 1) leaves the file with "a" alone.
    changedKeys_.clear();
    deleteAllPending_ = true;
}

bool PreferenceStore::save() {
    if (openBatches_ > 0) return saving_;
    try {
        // When openLate() gives false the table is open and empty, and the run's changes are
        // written just below.
        if (!table_ && openLate()) return true;
        if (hasUnsavedChanges()) writeChanges();
    } catch (const std::runtime_error& error) {
        saving_ = false;
        log().error("PreferenceStore: cannot save to " + file_.string() + ": " + error.what() +
                    " (changes kept in memory)");
        return false;
    }
    // Reached only when nothing threw; clearing any earlier would lose changes that a failed write
    // still owes the file.
    changedKeys_.clear();
    deleteAllPending_ = false;
    saving_ = true;
    return true;
}

bool PreferenceStore::hasUnsavedChanges() const {
    return deleteAllPending_ || !changedKeys_.empty();
}

template <typename T>
T PreferenceStore::read(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return T{};
    // No conversion between types: a key holding the int 3 reads as 0.0 through getFloat().
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : T{};
}

void PreferenceStore::write(std::string_view key, PreferenceValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    // Marked even when the value is the same as before, so the next save writes the row again.
    changedKeys_.emplace(key);
}

PreferenceStore::Entries PreferenceStore::openTable() {
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path());
    try {
        auto table = std::make_unique<PreferenceTable>(file_);
        Entries entries = table->readAll();
        // Stored only after the whole file has been read, so a failed read leaves table_ null and
        // save() knows to open the file again.
        table_ = std::move(table);
        return entries;
    } catch (const PreferenceTable::DamagedFile& damage) {
        // The failed table went out of scope with the try block, so its connection is closed
        // before the file is moved.
        const fs::path aside = storeFiles::moveAside(file_, "damaged");
        log().error("PreferenceStore: " + file_.string() + " is not a valid preference store (" +
                    damage.what() + "); moved it to " + aside.string() +
                    " and started a fresh store");
        table_ = std::make_unique<PreferenceTable>(file_);
        return {};
    }
}

void PreferenceStore::takeValues(Entries entries) {
    values_.clear();
    for (auto& [key, value] : entries) values_.emplace(std::move(key), std::move(value));
}

bool PreferenceStore::openLate() {
    Entries entries = openTable();
    // Also the case after a damaged file was moved aside: the fresh store holds nothing, so this
    // run's values go into it.
    if (entries.empty()) {
        log().info("PreferenceStore: opened " + file_.string() +
                   " at last; it holds no saved progress and takes this run's values");
        return false;
    }
    // This run began from nothing because the file was out of reach, so the file is the
    // player's real progress and the run's changes are the ones to lose.
    log().error("PreferenceStore: opened " + file_.string() + " at last; it holds " +
                std::to_string(entries.size()) +
                " saved keys; this run's unsaved changes are dropped so that the player's real "
                "progress is kept");
    takeValues(std::move(entries));
    changedKeys_.clear();
    deleteAllPending_ = false;
    saving_ = true;
    return true;
}

void PreferenceStore::writeChanges() {
    // The changes join one transaction, and a throw from any of them skips the commit at the end.
    auto transaction = table_->beginWrite();
    if (deleteAllPending_) table_->eraseAll();
    for (const std::string& key : changedKeys_) {
        // The noted key says only that something changed; the map decides what. A key set and then
        // deleted is gone from the map, so its row is erased.
        const auto found = values_.find(key);
        if (found != values_.end()) {
            table_->put(key, found->second);
        } else {
            table_->erase(key);
        }
    }
    transaction.commit();
}

}  // namespace engine
