/*
 * Runs the LoadNewScene coroutine frame by frame and watches its loading overlay, its progress bar
 * and the moment the target scene becomes active. The fixture registers an almost empty target
 * scene, starts the run's GlobalFunctions object, which hosts the coroutine, and adds the canvas
 * that the overlay appears under.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ProgressWorld.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"

namespace {

using game::GlobalFunctions;
using testing_support::mustGet;

constexpr const char* kTarget = "Target";
constexpr const char* kOverlay = "Canvas/Loading";

class LoadNewScene : public progress_test::ProgressWorld {
protected:
    GlobalFunctions* global = nullptr;

    void SetUp() override {
        ProgressWorld::SetUp();
        world.scenes().registerScene(kTarget, [](engine::World& w) { w.createObject("Here"); });
        global = &mustGet<GlobalFunctions>(startRun());
        makeCanvas();
    }

    float bar() {
        return mustGet<engine::Slider>(world, std::string(kOverlay) + "/Slider").value();
    }
};

TEST_F(LoadNewScene, ShowsTheOverlayAndBringsTheSceneInOnceReady) {
    const engine::CoroutineId routine = global->startCoroutine(global->LoadNewScene(kTarget));
    run.frames(1);
    ASSERT_NE(world.find(kOverlay), nullptr);
    const std::string tip =
        mustGet<engine::Label>(world, std::string(kOverlay) + "/LoadingText").text;
    const auto& tips = game::GameConstant::LoadingDescriptions;
    // The tip may be any entry of the list, so the test accepts each of them.
    EXPECT_NE(std::find(tips.begin(), tips.end(), tip), tips.end()) << tip;
    EXPECT_FLOAT_EQ(bar(), 0.3f);

    // Three seconds at 0.3, then ready and held for one more.
    run.seconds(2.8);
    EXPECT_FLOAT_EQ(bar(), 0.3f);
    // One frame plus 2.8 s was still short of the three seconds; 0.4 s more passes them. The bar
    // is then full, but the old scene must stay active for the hold.
    run.seconds(0.4);
    EXPECT_FLOAT_EQ(bar(), GlobalFunctions::kSceneReady);
    EXPECT_NE(world.scenes().activeSceneName(), kTarget);
    // Brings the total to about 4.2 s, just past the three seconds and the one-second hold.
    run.seconds(1.0);
    EXPECT_EQ(world.scenes().activeSceneName(), kTarget);
    run.frames(2);
    EXPECT_EQ(world.find(kOverlay), nullptr);
    EXPECT_FALSE(world.coroutines().isRunning(routine));
}

TEST_F(LoadNewScene, AnUnknownSceneTakesTheOverlayAwayAgain) {
    expectErrorLine("no scene named \"Nowhere\"");
    global->startCoroutine(global->LoadNewScene("Nowhere"));
    // A name that was never registered must not leave the overlay covering the screen: two frames
    // are enough for it to go.
    run.frames(2);
    EXPECT_EQ(world.find(kOverlay), nullptr);
}

}  // namespace
