#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/PreferenceValue.h"

namespace engine {

class PreferenceTable;

// The device's key-value preference store: typed values under string keys, all held in
// memory and written to one SQLite file by save(). A file that is not a valid store is moved
// aside (never overwritten) and a fresh store starts. A file that cannot be opened is never
// written over: the run goes on in memory, each save() tries to open it again, and when it
// opens holding values those win over the run's. Problems go to the developer log; nothing
// here throws because of the file.
class PreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.sqlite3";

    // Opens the file, creating it and its folder when missing.
    explicit PreferenceStore(std::filesystem::path file);
    // Does not save: writes since the last save() are lost, as they would be in a crash.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // "$BRASOVA_SAVE_DIR" when set, else "$XDG_DATA_HOME/brasova", else
    // "$HOME/.local/share/brasova".
    static std::filesystem::path defaultDirectory();

    // An absent key, or one holding another type, reads as 0, 0.0, "" or an empty array.
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;
    std::vector<int> getIntArray(std::string_view key) const;

    // Each replaces whatever the key held, of any type.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void setIntArray(std::string_view key, std::span<const int> values);

    // Every key and its value, in key order.
    const std::map<std::string, PreferenceValue, std::less<>>& values() const { return values_; }
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the changes since the last successful save in one transaction. True once the
    // file and the values agree; on failure logs why, writes nothing and keeps the changes
    // for the next save. A file first opened here that holds values gives the store those
    // values and the changes are dropped; an empty one takes the changes. Inside a SaveBatch
    // it leaves the writing to the batch's end and says whether the store is saving.
    bool save();

    // Writes that belong together (a level's result and what it unlocks): a save among them
    // would keep half. While one lives, save() waits; the last to go saves them all at once.
    class SaveBatch {
    public:
        explicit SaveBatch(PreferenceStore& store) : store_(store) { ++store_.openBatches_; }
        ~SaveBatch() {
            if (--store_.openBatches_ == 0) store_.save();
        }
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        PreferenceStore& store_;
    };
    bool hasUnsavedChanges() const;
    // False while the file could not be opened or the last save failed.
    bool isSaving() const { return saving_; }

    const std::filesystem::path& file() const { return file_; }

private:
    template <typename T>
    T read(std::string_view key) const;
    void write(std::string_view key, PreferenceValue value);

    using Entries = std::vector<std::pair<std::string, PreferenceValue>>;

    // Opens the file, moving a damaged one aside for a fresh store, and gives what it holds.
    // Throws std::runtime_error when the location cannot be used.
    Entries openTable();
    void takeValues(Entries entries);
    // The file, reached after the run began; true when its values replaced the run's.
    bool openLate();
    void writeChanges();

    std::filesystem::path file_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
    // Keys set or deleted since the last successful save.
    std::set<std::string, std::less<>> changedKeys_;
    bool deleteAllPending_ = false;
    // Empty while the location cannot be used; save() tries to open it again.
    std::unique_ptr<PreferenceTable> table_;
    bool saving_ = false;
    int openBatches_ = 0;
};

}  // namespace engine
