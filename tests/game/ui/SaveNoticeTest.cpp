/*
 * Checks that a notice is drawn over everything while preferences cannot be saved, goes once a
 * save succeeds, and takes no taps. The tests block the store, wait past one poll of it, then
 * judge the notice by the frame's draw list, where the last command lies on top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

#include "engine/render/DrawCollector.h"
#include "game/ui/SaveNotice.h"
#include "support/LevelSceneTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The notice as the player sees it: whether the frame shows it, and on top of everything.
enum class Seen { Hidden, OnTop, Beneath };

// Lets a failed comparison print a name. kNames is indexed by the enum's value, so it must keep
// the order of Seen.
std::ostream& operator<<(std::ostream& out, Seen seen) {
    constexpr const char* kNames[] = {"Hidden", "OnTop", "Beneath"};
    return out << kNames[static_cast<int>(seen)];
}

Seen noticeIn(const engine::World& world) {
    engine::DrawList list;
    engine::collectDrawList(world, list);
    const auto& commands = list.commands();
    const auto isNotice = [](const engine::DrawCommand& command) {
        const auto* text = std::get_if<engine::TextDraw>(&command);
        return text && text->text == SaveNotice::kText;
    };
    if (std::none_of(commands.begin(), commands.end(), isNotice)) return Seen::Hidden;
    return isNotice(commands.back()) ? Seen::OnTop : Seen::Beneath;
}

class SaveNoticeTest : public testing_support::LevelSceneTest {
protected:
    // A store whose folder is taken by a file, as a folder out of reach would be.
    fs::path blockStore() {
        // The errors are announced before the store is built, since they are expected to follow
        // from it.
        expectErrorLine("PreferenceStore: cannot open");
        expectErrorLine("PreferenceStore: cannot save");
        const fs::path folder = dir / "saves";
        // The temporary stream closes at the end of this statement, so the file is on disk before
        // the store tries the path.
        std::ofstream(folder) << "in the way";
        world.setPreferences(
            std::make_unique<engine::PreferenceStore>(folder / engine::PreferenceStore::kFileName));
        return folder;
    }

    void waitForALook() { run.seconds(SaveNotice::kPollSeconds + 0.1); }
};

TEST_F(SaveNoticeTest, ShowsOverEverySceneWhileTheStoreCannotSaveAndGoesOnceItSaves) {
    waitForALook();
    EXPECT_EQ(noticeIn(world), Seen::Hidden);

    const fs::path folder = blockStore();
    waitForALook();
    EXPECT_EQ(noticeIn(world), Seen::OnTop);
    openLevel(1, 1);
    EXPECT_EQ(noticeIn(world), Seen::OnTop);

    // Paused, the notice still follows the store.
    world.time().setTimeScale(0.0f);
    // The file must go first: a directory cannot be created under a name that a file holds.
    fs::remove(folder);
    fs::create_directories(folder);
    ASSERT_TRUE(world.preferences()->save());
    waitForALook();
    EXPECT_EQ(noticeIn(world), Seen::Hidden);
}

TEST_F(SaveNoticeTest, CatchesNoTaps) {
    blockStore();
    openLevel(1, 1);
    waitForALook();
    ASSERT_EQ(noticeIn(world), Seen::OnTop);
    EXPECT_FALSE(run.tap(object("SaveNotice/Banner")));
}

}  // namespace
}  // namespace game
