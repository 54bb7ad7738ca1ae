#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteConnection.h"

// Files for the store's tests: bytes in and out, and makers of files that are not our store.
namespace testing_support::storeFiles {

namespace fs = std::filesystem;

inline fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

inline std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Damaged files. Each maker leaves at `file` something that is not our store.

inline void writeGarbage(const fs::path& file) {
    std::string text;
    while (text.size() < 8192) text += "Not a database, only a shopping list. ";
    writeBytes(file, text);
    // Side files must travel with it, or a fresh store would meet a stranger's log.
    writeBytes(withSuffix(file, "-wal"), "a log that belongs to the garbage");
    writeBytes(withSuffix(file, "-shm"), std::string(32768, '\x5a'));
}

// A real store of some sixteen pages.
inline void writeStoreOfManyKeys(const fs::path& file) {
    engine::PreferenceStore store(file);
    for (int i = 0; i < 300; ++i) {
        store.setString("line" + std::to_string(i), std::string(200, 'a'));
    }
    ASSERT_TRUE(store.save());
}

inline void writeTruncatedStore(const fs::path& file) {
    writeStoreOfManyKeys(file);
    fs::resize_file(file, fs::file_size(file) / 2);
}

inline void writeStoreWithCorruptedPage(const fs::path& file) {
    writeStoreOfManyKeys(file);
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(3 * 4096 + 100);
    const std::string scribble(1500, '\x7f');
    io.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
}

// A writer that ignored the table's constraints.
inline void writeStoreWithMistypedValue(const fs::path& file) {
    {
        engine::PreferenceStore store(file);
        store.setInt("GlobalCoins", 800);
        ASSERT_TRUE(store.save());
    }
    engine::SqliteConnection db(file);
    db.execute(
        "PRAGMA ignore_check_constraints = ON; "
        "UPDATE preferences SET value = 'lots' WHERE key = 'GlobalCoins'");
}

inline void writeForeignDatabase(const fs::path& file) {
    engine::SqliteConnection db(file);
    db.execute(
        "CREATE TABLE scores (name TEXT, points INTEGER); "
        "INSERT INTO scores VALUES ('ana', 3)");
}

inline void writeTableWithOtherColumns(const fs::path& file) {
    engine::SqliteConnection db(file);
    db.execute(
        "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT); "
        "INSERT INTO preferences VALUES ('GlobalCoins', '800'); PRAGMA user_version = 1");
}

// The newer version number sits in the write-ahead log only, so folding that log into the
// file, or losing it, would show in the bytes kept aside.
inline void writeNewerStoreWithLiveLog(const fs::path& file) {
    {
        engine::PreferenceStore store(file);
        store.setInt("GlobalCoins", 800);
        ASSERT_TRUE(store.save());
    }
    engine::SqliteConnection db(file);
    db.execute("PRAGMA user_version = 2");
    db.setCheckpointOnClose(false);
}

}  // namespace testing_support::storeFiles
