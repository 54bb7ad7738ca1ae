#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"

namespace testing_support {

inline constexpr const char* kScratchStoreFile = "prefs.sqlite3";

// The running test's own folder of the scratch area, emptied: CTest runs tests side by side
// in separate processes, and every run starts from nothing.
inline std::filesystem::path freshScratchDir() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const auto dir =
        std::filesystem::path(BRASOVA_TEST_SCRATCH) / info->test_suite_name() / info->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Gives `world` a new store in the running test's fresh folder; returns the folder.
inline std::filesystem::path openScratchStore(engine::World& world) {
    const std::filesystem::path dir = freshScratchDir();
    world.setPreferences(std::make_unique<engine::PreferenceStore>(dir / kScratchStoreFile));
    return dir;
}

}  // namespace testing_support
