#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Coroutine.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

// The loading screen's hold on the next scene: once the native ad request has its answer, the
// ad stays in view kHoldSeconds before the scene loader may activate the next scene. An
// answer that does not come within kAnswerBound counts as come, so no ad network holds a
// scene change for good. Without an ad manager the answer is there at once. The bar fills
// over the whole wait and the label shows one of the loading tips.
class LoadingScreenHold : public engine::Component {
public:
    static constexpr float kHoldSeconds = 4.0f;
    static constexpr float kAnswerBound = 8.0f;
    // Of the bar, what the wait for the answer fills; the hold fills the rest.
    static constexpr float kAnswerShare = 0.3f;

    engine::Handle<engine::Slider> bar;
    engine::Handle<engine::Label> tip;

    bool answered() const { return answered_; }
    // The native ad request has its answer, an ad or none; later calls change nothing.
    void nativeAnswerArrived() { answered_ = true; }

protected:
    void start() override;
    void update() override;

private:
    void requestAnswer();
    engine::Coroutine holdThenRelease();
    float waited() const;

    bool answered_ = false;
    double startedAt_ = 0.0;
    double holdStartedAt_ = -1.0;  // none yet
};

}  // namespace game
