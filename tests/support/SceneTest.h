#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/GameSetup.h"
#include "support/Lookups.h"
#include "support/TestSprites.h"

namespace testing_support {

// A fixture with the game installed in a fresh world: load a scene by name, step time and
// tap objects by path through the real input path. Any error line in the log that the test
// did not announce with expectErrorLine fails the test.
class SceneTest : public testing::Test {
protected:
    engine::World world;
    engine::HeadlessRunner run{world};

    SceneTest() {
        engine::log().clear();
        useGameSprites(world);
        game::installGame(world);
    }

    void TearDown() override { failOnUnexpectedErrors(); }

    // An error line containing `fragment` is part of what the test checks.
    void expectErrorLine(std::string fragment) { expectedErrors_.push_back(std::move(fragment)); }

    // Fails the test for each error line in the log not announced; call it before clearing
    // the log.
    void failOnUnexpectedErrors() {
        for (const engine::LogEntry& entry : engine::log().entries()) {
            if (entry.level != engine::LogLevel::Error || isExpected(entry.text)) continue;
            ADD_FAILURE() << "unexpected error line: " << entry.text;
        }
    }

    // Loads `scene` and lets it start: built at the end of one frame, started in the next.
    void load(std::string_view scene) {
        ASSERT_TRUE(world.scenes().loadScene(scene));
        run.frames(2);
        ASSERT_EQ(world.scenes().activeSceneName(), scene);
    }

    // The component T on the object at `path`; fails the test when either is missing.
    template <class T>
    T& component(std::string_view path) {
        return mustGet<T>(world, path);
    }

private:
    bool isExpected(const std::string& line) const {
        for (const std::string& fragment : expectedErrors_) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> expectedErrors_;
};

}  // namespace testing_support
