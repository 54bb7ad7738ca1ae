#pragma once

#include <memory>
#include <string>

#include "backend/EventTranslator.h"
#include "backend/Media.h"
#include "backend/SdlHandles.h"
#include "backend/SdlRenderer.h"

namespace engine {
class World;
}

namespace backend {

// The game's desktop window: resizable, high-DPI aware, with a vsync renderer (software
// when no accelerated one is available). F11 and Alt+Enter switch desktop fullscreen.
class SdlWindow {
public:
    // Throws std::runtime_error when there is no video or the window cannot open.
    SdlWindow(const AssetRoot& assets, const std::string& title, int width = kWindowStartSize.width,
              int height = kWindowStartSize.height);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Passes the waiting events to the world: pointers and keys to its input, going to
    // and coming back from the background as application pauses. False once the player
    // closes the window.
    bool pumpEvents(engine::World& world);
    void present(const engine::DrawList& list);
    // After the first frame of a new scene: lets go of the pictures it does not show.
    void releaseUnshown() { painter_->releaseUnshown(); }
    void resize(int width, int height);
    // Whether presenting waits for the display's refresh (a vsync renderer).
    bool pacedByDisplay() const;

    void toggleFullscreen();
    bool fullscreen() const;

private:
    // SDL's video and events for the window's lifetime.
    struct VideoSubsystem {
        VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
        ~VideoSubsystem();
    };

    VideoSubsystem video_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SdlRenderer> painter_;
    EventTranslator translator_;
};

}  // namespace backend
