/*
 * Runs the wait in two stages, both on real time: first for the ad answer or its bound, then for
 * the fixed hold, after which the scene loader is released. The coroutine moves from one stage to
 * the next, and update reads holdStartedAt_ to know which part of the bar to fill. A negative
 * holdStartedAt_ means the first stage is still running.
 */
#include "game/scenes/loadscreen/LoadingScreenHold.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/progress/GlobalFunctions.h"
#include "game/templates/LoadingTemplates.h"
#include "platform/NativeAdAnswer.h"
#include "platform/SceneLoader.h"

namespace game {

void LoadingScreenHold::start() {
    // Set before the coroutine starts, as waited() measures from it.
    startedAt_ = world().time().realtimeSinceStartup();
    if (engine::Label* label = tip.get()) label->text = pickLoadingTip(world());
    requestAnswer();
    startCoroutine(holdThenRelease());
}

void LoadingScreenHold::requestAnswer() {
    // No ad manager in this run: nothing to wait for.
    auto* ads = world().findObjectOfType<platform::NativeAdAnswer>();
    if (!ads) {
        nativeAnswerArrived();
        return;
    }
    // The answer may come after this component is gone, so the callback keeps a handle, not a bare
    // pointer.
    ads->requestNativeAd([self = handleAs<LoadingScreenHold>()] {
        if (LoadingScreenHold* hold = self.get()) hold->nativeAnswerArrived();
    });
}

float LoadingScreenHold::waited() const {
    return static_cast<float>(world().time().realtimeSinceStartup() - startedAt_);
}

// Real time, so a game left paused by its pause popup does not freeze the loading screen.
engine::Coroutine LoadingScreenHold::holdThenRelease() {
    co_await engine::WaitUntil([this] { return answered_ || waited() >= kAnswerBound; });
    if (!answered_) {
        engine::log().info("LoadScreen: no native ad answer in " +
                           std::to_string(static_cast<int>(kAnswerBound)) + " s, going on");
    }
    holdStartedAt_ = world().time().realtimeSinceStartup();
    co_await engine::WaitForSecondsRealtime(kHoldSeconds);
    if (platform::SceneLoader* loader = platform::SceneLoader::instance.get()) {
        loader->activateScene();
    } else {
        engine::log().error("LoadScreen: no scene change under way to release");
    }
}

void LoadingScreenHold::update() {
    engine::Slider* slider = bar.get();
    if (!slider) return;
    const double now = world().time().realtimeSinceStartup();
    const auto share = [](double seconds, float of) {
        return std::min(1.0f, static_cast<float>(seconds) / of);
    };
    // Four seconds without an answer give 0.3 * 4 / 8 = 0.15; two seconds into the hold give 0.3 +
    // 0.7 * 2 / 4 = 0.65.
    const float wait =
        holdStartedAt_ < 0.0
            ? kAnswerShare * share(waited(), kAnswerBound)
            : kAnswerShare + (1.0f - kAnswerShare) * share(now - holdStartedAt_, kHoldSeconds);
    // Never ahead of the scene being built.
    const platform::SceneLoader* loader = platform::SceneLoader::instance.get();
    const float built =
        loader ? std::min(1.0f, loader->progress() / GlobalFunctions::kSceneReady) : 1.0f;
    // The maximum keeps a lower product from pulling the bar back.
    slider->setValue(std::max(slider->value(), wait * built), false);
}

}  // namespace game
