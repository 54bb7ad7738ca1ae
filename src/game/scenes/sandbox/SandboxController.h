#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game::sandbox {

// The sandbox's scene logic: music, click sounds, a tap counter, and a pause overlay that Escape
// (or the application going to the background) opens and closes. Pausing freezes scaled time, so
// the clocks stop while the unscaled pulse of the overlay goes on.
class SandboxController : public engine::Component {
public:
    engine::Handle<engine::GameObject> pauseOverlay;
    engine::Handle<engine::AudioSource> music;
    engine::Handle<engine::AudioSource> effects;
    engine::Handle<engine::Label> status;

    // A demo button was tapped: click, count it and say so.
    void tapped(const std::string& what);
    int taps() const { return taps_; }
    void setPaused(bool paused);
    bool paused() const { return paused_; }

protected:
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

private:
    bool paused_ = false;
    int taps_ = 0;
};

}  // namespace game::sandbox
