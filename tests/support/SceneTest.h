#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/GameSetup.h"

namespace testing_support {

// A fixture with the game installed in a fresh world: load a scene by name, step time and
// tap objects by path through the real input path.
class SceneTest : public testing::Test {
protected:
    engine::World world;
    engine::HeadlessRunner run{world};

    SceneTest() { game::installGame(world); }

    // Loads `scene` and lets it start: built at the end of one frame, started in the next.
    void load(std::string_view scene) {
        ASSERT_TRUE(world.scenes().loadScene(scene));
        run.frames(2);
        ASSERT_EQ(world.scenes().activeSceneName(), scene);
    }

    // The component T on the object at `path`; fails the test when either is missing.
    template <class T>
    T& component(std::string_view path) {
        engine::GameObject* object = world.find(path);
        EXPECT_NE(object, nullptr) << "no object at " << path;
        T* found = object ? object->getComponent<T>() : nullptr;
        if (!found) throw std::runtime_error("no such component at " + std::string(path));
        return *found;
    }
};

}  // namespace testing_support
