#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Easing.h"

namespace game {

// How every popup comes in and goes: it grows from a smaller size to its own while its
// dimmed backdrop darkens, and on closing for good it shrinks and fades, letting taps through
// at once, before it goes. The backdrop is kept the size of the screen throughout. Runs on real
// time, so popups over the paused level move too.
class PopupPresenter : public engine::Component {
public:
    static constexpr const char* kBackdrop = "Backdrop";
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.15f;
    static constexpr float kStartScale = 0.6f;

    // The opening; a popup whose screen names its own sets these.
    float openSeconds = kOpenSeconds;
    float startScale = kStartScale;
    engine::Ease openEase = engine::Ease::OutBack;

    // Shown at its own size and taking taps: neither coming in nor going.
    bool settled() const { return phase_ == Phase::Shown; }
    // Plays the closing and then destroys the popup. A popup kept for showing again is simply
    // hidden: shown again at once, it must not vanish when a closing ends.
    void close();

    // Closes `popup` through its presenter, or destroys it at once when it has none.
    static void close(engine::GameObject& popup);
    // No popup holding `object` is coming in or going: a tap lands where it is drawn.
    static bool settledAround(const engine::GameObject& object);
    // Makes `popup` one: the dimmed backdrop over the whole screen under everything, which
    // keeps taps from what lies below, and the presenter.
    static PopupPresenter& present(engine::GameObject& popup);

protected:
    void awake() override;
    void onEnable() override;

private:
    enum class Phase { Opening, Shown, Closing };
    // The popup at `scale`, its backdrop at full size and `shade` of its own alpha.
    void showAt(float scale, float shade);
    void letTapsThrough(bool through);

    Phase phase_ = Phase::Opening;
    float backdropAlpha_ = 1.0f;
};

}  // namespace game
