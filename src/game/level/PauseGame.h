#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

// The pause popup: it pops up from nothing (its presenter, on real time: the level's time is
// stopped) with the level music going on under it, and gives the level back, starts it again
// or leaves it through the leave-level notice.
class PauseGame : public engine::Component {
public:
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kOpenFromScale = 0.0f;
    static constexpr const char* kNativeAdSlot = "NativeAdSlot";
    // In the popup's "Window".
    static constexpr const char* kContinueButton = "Continue";

    engine::Handle<engine::Label> levelTitle;  // "Level 5"
    engine::Handle<engine::Label> goal;        // coins against the coin goal
    // Holds the popup's native ad (NativeAdPause) under the card.
    engine::Handle<engine::GameObject> NativeAdSlot;

    void ContinueGame();
    // Opens the leave-level notice.
    void goToMap();
    // The level from its start: giving it up costs a life, and with none left the buy-lives
    // popup opens instead.
    void replayLevel();

protected:
    void onEnable() override;
};

}  // namespace game
