#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/store/PreferenceStore.h"
#include "support/ScratchStore.h"

namespace {

// Like the daily rewards, it notes the moment the game went away.
struct PauseNote : engine::Component {
    void onApplicationPause(bool paused) override {
        world().preferences()->setInt(paused ? "wentAway" : "cameBack", 1);
    }
};

// A phone may end an app in the background without another word: going there saves.
TEST(ApplicationPause, GoingToTheBackgroundSavesWhatTheComponentsWroteWithTheRest) {
    engine::World world;
    const auto dir = testing_support::openScratchStore(world);
    world.createObject("Note").addComponent<PauseNote>();
    engine::HeadlessRunner(world).frames(1);
    world.preferences()->setInt("GlobalCoins", 800);

    world.sendApplicationPause(true);
    const engine::PreferenceStore onDisk(dir / testing_support::kScratchStoreFile);
    EXPECT_EQ(onDisk.getInt("GlobalCoins"), 800);
    EXPECT_EQ(onDisk.getInt("wentAway"), 1);
    EXPECT_FALSE(world.preferences()->hasUnsavedChanges());
}

}  // namespace
