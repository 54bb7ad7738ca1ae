/*
 * Takes a saved store through a refused import, an export and an import of that export, and checks
 * exit codes, messages and the coins at the end. The steps share one store path and build on each
 * other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/SaveTransfer.h"
#include "engine/store/PreferenceStore.h"
#include "support/ScratchStore.h"
#include "support/StoreFiles.h"

namespace {

namespace fs = std::filesystem;
using testing_support::storeFiles::writeBytes;

// What the player sees: one line on stderr for a refusal, the exit code the shell reads.
TEST(SaveTransfer, ARefusalIsOneLineWithExitCodeOneAndAGoodCopyComesBack) {
    const fs::path dir = testing_support::freshScratchDir();
    const fs::path store = dir / "save" / engine::PreferenceStore::kFileName;
    {
        // The inner scope destroys this store before the transfers work on the same path.
        engine::PreferenceStore saved(store);
        saved.setInt("GlobalCoins", 800);
        ASSERT_TRUE(saved.save());
    }
    writeBytes(dir / "notes.txt", "not a save at all, only notes about the game");

    testing::internal::CaptureStderr();
    EXPECT_EQ(app::importSave(dir / "notes.txt", store), 1);
    const std::string refusal = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(refusal.starts_with(
        "brasova: cannot import the save: " + (dir / "notes.txt").string() + " "))
        << refusal;
    // A second newline would mean the refusal had spread over more than one line.
    EXPECT_EQ(std::ranges::count(refusal, '\n'), 1) << refusal;

    testing::internal::CaptureStdout();
    EXPECT_EQ(app::exportSave(store, dir / "backup.sqlite3"), 0);
    EXPECT_EQ(app::importSave(dir / "backup.sqlite3", store), 0);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("the store it replaced is kept at " + store.string() + ".replaced-"),
              std::string::npos)
        << said;
    // Opened afresh, so the 800 comes from the file that was imported.
    EXPECT_EQ(engine::PreferenceStore(store).getInt("GlobalCoins"), 800);
}

}  // namespace
