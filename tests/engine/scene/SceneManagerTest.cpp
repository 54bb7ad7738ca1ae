/*
 * Checks how scenes are loaded, held, activated and replaced, and how missing or unused assets are
 * treated. Scenes are registered as functions that build their objects, and a load takes effect
 * while frames run, not at the call. Recorder components and an activation listener write to one
 * journal, whose contents and order show what was woken or destroyed and when. The engine log is
 * shared between tests, so those that count messages clear it first.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "support/Recorder.h"

using engine::GameObject;
using engine::World;

namespace {

struct SceneManagerTest : testing::Test {
    std::vector<std::string> journal;  // outlives the world, whose teardown writes to it
    World world;
    engine::HeadlessRunner run{world};

    void SetUp() override {
        engine::log().clear();
        for (const char* name : {"Map", "Restaurant1"}) {
            // The function runs later, whenever the scene is built. Copying the name pointer is
            // enough because it points to a string literal, while the journal is reached through
            // the fixture.
            world.scenes().registerScene(name, [this, name](World& w) {
                GameObject& root = w.createObject(std::string(name) + "Root");
                root.addComponent<testing_support::Recorder>(journal, name);
            });
        }
    }
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheEndOfTheFrameKeepingSurvivors) {
    ASSERT_TRUE(world.scenes().loadScene("Map"));
    EXPECT_EQ(world.scenes().activeSceneName(), "") << "loading waits for the end of the frame";
    run.frames(1);
    EXPECT_EQ(world.scenes().activeSceneName(), "Map");
    ASSERT_NE(world.find("MapRoot"), nullptr);

    GameObject& global = world.createObject("GlobalFunctions");
    global.addComponent<testing_support::Recorder>(journal, "global");
    // This takes the object out of the scene about to be replaced. Below, the same object is still
    // found and its destruction is not in the journal, unlike that of the map's root.
    world.dontDestroyOnLoad(global);
    world.scenes().loadScene("Restaurant1");
    run.frames(1);

    EXPECT_EQ(world.find("MapRoot"), nullptr);
    EXPECT_NE(world.find("Restaurant1Root"), nullptr);
    EXPECT_EQ(world.find("GlobalFunctions"), &global);
    EXPECT_EQ(world.scenes().activations(), 2u);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Map.onDestroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "global.onDestroy"), journal.end());
}

TEST_F(SceneManagerTest, BackgroundLoadIsHeldAtNinetyPercentUntilAllowed) {
    world.scenes().loadScene("Map");
    run.frames(1);
    auto load = world.scenes().loadSceneAsync("Restaurant1");
    ASSERT_TRUE(load);
    run.frames(3);
    // Without permission to activate, the load stops at 0.9 however many frames pass, and the old
    // scene stays active. Once allowed, a single frame completes it.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(world.scenes().activeSceneName(), "Map");
    EXPECT_EQ(world.scenes().activations(), 1u) << "a held scene is not shown yet";
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "Restaurant1.awake"), journal.end())
        << "a held scene is built but not woken";

    load->setAllowSceneActivation(true);
    run.frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(world.scenes().activeSceneName(), "Restaurant1");
    EXPECT_EQ(world.scenes().activations(), 2u);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Restaurant1.awake"), journal.end());
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedWithOneClearError) {
    EXPECT_FALSE(world.scenes().loadScene("Nowhere"));
    EXPECT_EQ(world.scenes().loadSceneAsync("Nowhere"), nullptr);
    run.frames(1);
    // Two refused calls give two messages, one each. The frame in between adds none, so a refused
    // load leaves nothing queued.
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "no scene named \"Nowhere\""), 2u);
}

TEST(Resources, MissingTemplateOrSpriteGivesPlaceholderAndLogsOnce) {
    engine::log().clear();
    World world;
    GameObject& a = world.instantiate("Game/Nope");
    GameObject& b = world.instantiate("Game/Nope");
    EXPECT_NE(&a, &b);
    // Both calls return an object of their own, but the missing path is reported only the first
    // time.
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "no template at \"Game/Nope\""), 1u);

    auto sprite = world.resources().sprites().get("Graphics/none");
    EXPECT_TRUE(sprite->placeholder);
    world.resources().sprites().get("Graphics/none");
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "Graphics/none"), 1u);

    // Setting a loader must make the catalogue ask again for a path that gave a placeholder
    // before, or the sprite would stay missing.
    world.resources().sprites().setLoader([](std::string_view path) {
        return std::make_shared<engine::SpriteAsset>(
            engine::SpriteAsset{std::string(path), {10, 20}, false});
    });
    EXPECT_EQ(world.resources().sprites().get("Graphics/none")->size, engine::Vec2(10, 20));
}

TEST(Resources, ReleasingForgetsOnlyLoadedAssetsNothingElseHolds) {
    engine::AssetCatalog<engine::ClipAsset> clips("sound clip", nullptr);
    int loads = 0;
    clips.setLoader([&loads](std::string_view path) {
        ++loads;
        return std::make_shared<engine::ClipAsset>(engine::ClipAsset{std::string(path), 1.0, {}});
    });
    clips.add("Sound/added", std::make_shared<engine::ClipAsset>());
    // This variable shares ownership of the clip. The result of the next call is dropped, so the
    // idle clip is held by the catalogue alone and can be released.
    const auto held = clips.get("Sound/held");
    clips.get("Sound/idle");
    ASSERT_EQ(loads, 2);

    clips.releaseUnshared();
    // Only the held clip still counts as loaded, and the added one is not part of this number.
    // Fetching the held clip again returns the same object without a call to the loader.
    EXPECT_EQ(clips.loadedCount(), 1u);
    EXPECT_EQ(clips.get("Sound/held"), held);
    EXPECT_FALSE(clips.isPlaceholder(clips.get("Sound/added"))) << "added assets stay";
    EXPECT_EQ(loads, 2);
    clips.get("Sound/idle");
    EXPECT_EQ(loads, 3) << "a forgotten clip comes from the loader again";
}

TEST_F(SceneManagerTest, AHeldSceneRunsNoTweensOrCallsAndASecondLoadReplacesIt) {
    bool tweenDone = false;
    bool called = false;
    world.scenes().registerScene("Animated", [&](World& w) {
        GameObject& o = w.createObject("AnimatedRoot");
        // The tween and the delayed call are set up while the scene is being built. They must wait
        // until it is shown, though the ten held frames below would otherwise give them time to
        // run.
        w.tweens().moveLocal(o, {1, 0}, 0.1f).setOnComplete([&] { tweenDone = true; });
        o.addComponent<testing_support::Recorder>(journal, "animated").invoke("later", 0.0f, [&] {
            called = true;
        });
    });
    auto first = world.scenes().loadSceneAsync("Map");
    run.frames(2);
    auto second = world.scenes().loadSceneAsync("Animated");
    run.frames(10);
    EXPECT_FALSE(tweenDone) << "nothing of a held scene moves before it is shown";
    EXPECT_FALSE(called);
    // Allowing a replaced load must have no effect: it never finishes and does not bring up its
    // scene.
    first->setAllowSceneActivation(true);
    run.frames(2);
    EXPECT_FALSE(first->isDone()) << "the second background load replaced the first";
    second->setAllowSceneActivation(true);
    run.frames(10);
    EXPECT_EQ(world.scenes().activeSceneName(), "Animated");
    EXPECT_TRUE(tweenDone);
    EXPECT_TRUE(called);
}

}  // namespace

namespace {

// A replay takes or sets the world's state where a scene becomes active: after the old
// scene's last frame, before the new one's objects wake, by either way of loading.
TEST_F(SceneManagerTest, TheActivationListenerHearsEachSceneBeforeItsObjectsWake) {
    world.scenes().setActivationListener(
        [this](const std::string& scene) { journal.push_back("activating " + scene); });
    world.scenes().loadScene("Map");
    run.frames(1);
    auto load = world.scenes().loadSceneAsync("Restaurant1");
    run.frames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "activating Restaurant1"), 0)
        << "a held scene is not activating yet";
    load->setAllowSceneActivation(true);
    run.frames(1);
    // Gives the position of an entry's first occurrence, or the journal's size if it is absent. A
    // missing entry would thus look very late, so the last comparison makes sure that the wake-up
    // really was recorded.
    const auto at = [&](const std::string& entry) {
        return std::find(journal.begin(), journal.end(), entry) - journal.begin();
    };
    EXPECT_LT(at("activating Map"), at("Map.awake"));
    EXPECT_LT(at("activating Restaurant1"), at("Map.onDestroy"));
    EXPECT_LT(at("activating Restaurant1"), at("Restaurant1.awake"));
    EXPECT_LT(at("Restaurant1.awake"), static_cast<long>(journal.size()));

    // An empty function removes the listener, so the map's second activation leaves the count at
    // 1.
    world.scenes().setActivationListener({});
    world.scenes().loadScene("Map");
    run.frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "activating Map"), 1);
}

}  // namespace
