#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "game/progress/GlobalFunctions.h"
#include "game/templates/ProgressTemplates.h"
#include "support/SceneTest.h"
#include "support/ScratchStore.h"

namespace progress_test {

// Saturday 9 March 2024, 10:00 UTC.
inline const engine::Clock::TimePoint kStart =
    std::chrono::sys_days{std::chrono::year{2024} / 3 / 9} + std::chrono::hours{10};

// The game installed in a fresh world with its own store in a scratch folder, a clock
// that moves only when told to, and a clean developer log.
class ProgressWorld : public testing_support::SceneTest {
protected:
    std::filesystem::path dir;
    engine::ManualClock* clock = nullptr;  // owned by the world

    void SetUp() override {
        dir = testing_support::freshScratchDir();
        reopenStore();
        auto manual = std::make_unique<engine::ManualClock>(kStart);
        clock = manual.get();
        world.setClock(std::move(manual));
        game::registerProgressTemplates(world);
        engine::log().clear();
    }

    std::filesystem::path storeFile() const { return dir / testing_support::kScratchStoreFile; }
    // Drops what was not saved, as a restart would.
    void reopenStore() {
        world.setPreferences(nullptr);
        world.setPreferences(std::make_unique<engine::PreferenceStore>(storeFile()));
    }
    engine::PreferenceStore& prefs() { return *world.preferences(); }

    engine::GameObject& makeCanvas() {
        engine::GameObject& canvas = world.createObject("Canvas");
        canvas.setTag("Canvas");
        return canvas;
    }

    // The persistent object of a run, after its first frame (which seeds the store).
    engine::GameObject& startRun() {
        engine::GameObject& object = world.createObject("GlobalFunctions");
        object.addComponent<game::GlobalFunctions>();
        run.frames(1);
        return object;
    }

    std::size_t voicesPlaying() {
        return dynamic_cast<engine::SilentAudioOutput&>(world.audio()).voiceCount();
    }
};

}  // namespace progress_test
