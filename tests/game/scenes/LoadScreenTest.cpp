/*
 * Follows a scene change through the waiting screen and checks when the target scene is let in.
 * The loader shows the waiting screen, which asks for a native ad if a network is present and
 * holds the target for a fixed time after the answer. With no network the hold starts at once, and
 * with a silent one it starts when a time limit runs out. Timed tests look shortly before and
 * shortly after the expected moment. The rest covers changes that are refused and a waiting screen
 * opened with no change to release.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/scenes/LoadScreenScene.h"
#include "game/scenes/loadscreen/LoadingScreenHold.h"
#include "platform/NativeAdAnswer.h"
#include "platform/SceneLoader.h"
#include "support/SceneTest.h"

namespace {

using game::LoadingScreenHold;
using platform::SceneLoader;

constexpr const char* kTarget = "Target";
constexpr const char* kOther = "Other";

// An ad network whose answer comes when the test says so, or never.
class HeldAds : public engine::Component, public platform::NativeAdAnswer {
public:
    // Keeps the callback instead of calling it, so a test can answer late, after the screen is
    // gone, or not at all.
    void requestNativeAd(std::function<void()> answered) override {
        ++requests;
        answer = std::move(answered);
    }
    int requests = 0;
    std::function<void()> answer;
};

class LoadScreenTest : public testing_support::SceneTest {
protected:
    // Both scenes hold a single object, so a change to them depends on nothing but the loader and
    // the waiting screen.
    LoadScreenTest() {
        for (const char* name : {kTarget, kOther}) {
            world.scenes().registerScene(name, [](engine::World& w) { w.createObject("Here"); });
        }
    }

    bool isLoading() { return world.scenes().activeSceneName() == game::kLoadScreenScene; }
    const std::string& activeScene() { return world.scenes().activeSceneName(); }

    HeldAds& installAds() {
        engine::GameObject& object = world.createObject("AdsManager");
        // The waiting screen is itself a scene, and loading it would otherwise destroy the network
        // before the screen could ask it. It also keeps the returned reference valid after the
        // change.
        world.dontDestroyOnLoad(object);
        return object.addComponent<HeldAds>();
    }
};

TEST_F(LoadScreenTest, ShowsTheWaitingScreenAndActivatesTheSceneFourSecondsOnWithoutAds) {
    ASSERT_TRUE(SceneLoader::load(world, kTarget, game::kLoadScreenScene));
    run.frames(2);
    ASSERT_TRUE(isLoading());
    const std::string tip = component<engine::Label>("Canvas/LoadingText").text;
    EXPECT_NE(std::find(game::GameConstant::LoadingDescriptions.begin(),
                        game::GameConstant::LoadingDescriptions.end(), tip),
              game::GameConstant::LoadingDescriptions.end())
        << tip;
    // Having no ad network counts as answered, so the hold is already running.
    EXPECT_TRUE(component<LoadingScreenHold>("Canvas").answered());

    const float early = component<engine::Slider>("Canvas/Slider").value();
    // Stops 0.3 s short of the hold; the 0.5 s played further down end about 0.2 s past it.
    run.seconds(LoadingScreenHold::kHoldSeconds - 0.3);
    EXPECT_TRUE(isLoading());
    EXPECT_GT(component<engine::Slider>("Canvas/Slider").value(), early);
    run.seconds(0.5);
    EXPECT_EQ(activeScene(), kTarget);
    run.frames(2);
    EXPECT_FALSE(SceneLoader::instance);
    EXPECT_EQ(world.find(SceneLoader::kObjectName), nullptr);
}

TEST_F(LoadScreenTest, HoldsTheSceneFourSecondsAfterTheNativeAdAnswers) {
    HeldAds& ads = installAds();
    ASSERT_TRUE(SceneLoader::load(world, kTarget, game::kLoadScreenScene));
    run.frames(2);
    EXPECT_EQ(ads.requests, 1);
    run.seconds(2.0);
    ASSERT_TRUE(ads.answer);
    ads.answer();
    // Counted from the answer, not from the start of the screen: the 2 seconds waited before it do
    // not shorten the hold.
    run.seconds(LoadingScreenHold::kHoldSeconds - 0.3);
    EXPECT_TRUE(isLoading());
    run.seconds(0.5);
    EXPECT_EQ(activeScene(), kTarget);
}

TEST_F(LoadScreenTest, AnAnswerThatNeverComesHoldsTheSceneOnlyUntilTheBound) {
    installAds();
    ASSERT_TRUE(SceneLoader::load(world, kTarget, game::kLoadScreenScene));
    run.frames(2);
    // The longest wait is the limit for the answer plus the normal hold, checked here 0.3 s before
    // its end.
    run.seconds(LoadingScreenHold::kAnswerBound + LoadingScreenHold::kHoldSeconds - 0.3);
    EXPECT_TRUE(isLoading());
    // Running out of time lets the change go on but is not recorded as an answer.
    EXPECT_FALSE(component<LoadingScreenHold>("Canvas").answered());
    run.seconds(0.5);
    EXPECT_EQ(activeScene(), kTarget);
    EXPECT_TRUE(engine::log().contains("LoadScreen: no native ad answer in 8 s, going on"));
}

TEST_F(LoadScreenTest, AnAnswerAfterTheScreenWentIsHarmless) {
    HeldAds& ads = installAds();
    ASSERT_TRUE(SceneLoader::load(world, kTarget, game::kLoadScreenScene));
    run.seconds(LoadingScreenHold::kAnswerBound + LoadingScreenHold::kHoldSeconds + 0.5);
    ASSERT_EQ(activeScene(), kTarget);
    // The screen that gave this callback was destroyed with its scene, so the call must do
    // nothing, neither crash nor change scenes.
    ads.answer();
    run.frames(2);
    EXPECT_EQ(activeScene(), kTarget);
}

TEST_F(LoadScreenTest, ASecondChangeAskedForWhileOneRunsIsDropped) {
    ASSERT_TRUE(SceneLoader::load(world, kTarget, game::kLoadScreenScene));
    run.frames(1);
    // The refused request is dropped, not queued: the first target still arrives, and the other
    // scene must be asked for again.
    EXPECT_FALSE(SceneLoader::load(world, kOther, game::kLoadScreenScene));
    EXPECT_TRUE(
        engine::log().contains("SceneLoader: still loading \"Target\", \"Other\" is not loaded"));
    run.seconds(LoadingScreenHold::kHoldSeconds + 0.5);
    EXPECT_EQ(activeScene(), kTarget);

    // Once it is over, the next change goes ahead.
    ASSERT_TRUE(SceneLoader::load(world, kOther, game::kLoadScreenScene));
    run.seconds(LoadingScreenHold::kHoldSeconds + 0.5);
    EXPECT_EQ(activeScene(), kOther);
}

TEST_F(LoadScreenTest, AnUnknownSceneIsNamedAndNothingChanges) {
    load(kOther);
    expectErrorLine("SceneLoader: no scene named \"Nowhere\"");
    EXPECT_FALSE(SceneLoader::load(world, "Nowhere", game::kLoadScreenScene));
    run.frames(2);
    EXPECT_EQ(activeScene(), kOther);
    // A refused load must leave no loader behind, or later changes would be taken for a second one
    // under way.
    EXPECT_FALSE(SceneLoader::instance);
}

TEST_F(LoadScreenTest, AWaitingScreenOpenedWithoutAChangeSaysSo) {
    // Loaded directly rather than through SceneLoader, so the hold ends with nothing to let in and
    // the screen stays.
    load(game::kLoadScreenScene);
    expectErrorLine("LoadScreen: no scene change under way to release");
    run.seconds(LoadingScreenHold::kHoldSeconds + 0.5);
    EXPECT_TRUE(isLoading());
}

}  // namespace
