#pragma once

#include "engine/core/Component.h"
#include "engine/time/Coroutine.h"

namespace game {

// Shows an interstitial a second after the loading screen comes in.
class LoadingScreenAd : public engine::Component {
public:
    static constexpr float kDelaySeconds = 1.0f;

    void DelayShowAd();

protected:
    void start() override;

private:
    engine::Coroutine delayThenShow();
};

}  // namespace game
