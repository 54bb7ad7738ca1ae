#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/AssetRoot.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class World;
}

namespace backend {

class MediaWindow {
public:
    virtual ~MediaWindow() = default;
    // False once the player closes the window.
    virtual bool pumpEvents(engine::World& world) = 0;
    virtual void present(const engine::DrawList& list) = 0;
    // True when presenting waits for the display's refresh (vsync).
    virtual bool pacedByDisplay() const = 0;
    virtual void resize(int width, int height) = 0;
    // After the first frame of a new scene: lets go of the pictures it does not show.
    virtual void releaseUnshown() = 0;
};

// The mixer.
class MediaAudio : public engine::AudioOutput {
public:
    // The paths of the clips heard for the first time since the last call (for the frame log).
    virtual std::vector<std::string> takeFirstPlays() = 0;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};
// The window's size when none is asked for.
inline constexpr PixelSize kWindowStartSize{1280, 720};

class MediaCanvas {
public:
    virtual ~MediaCanvas() = default;
    virtual void present(const engine::DrawList& list) = 0;
    // Empty when written, else the reason it was not.
    [[nodiscard]] virtual std::string savePng(const std::filesystem::path& file) const = 0;
};

// Everything that needs SDL, librsvg or cairo: the window, the offscreen picture, the mixer
// and librsvg's reading of a picture's size.
class Media {
public:
    virtual ~Media() = default;
    // Throw std::runtime_error when SDL cannot make them. Without a size the window opens at
    // its own.
    virtual std::unique_ptr<MediaWindow> openWindow(const AssetRoot& assets,
                                                    const std::string& title,
                                                    std::optional<PixelSize> size) = 0;
    virtual std::unique_ptr<MediaCanvas> openCanvas(const AssetRoot& assets, int width,
                                                    int height) = 0;
    // Nothing when there is no audio device.
    virtual std::unique_ptr<MediaAudio> openAudio() = 0;
    // Nothing, with the reason in `error`, when librsvg cannot read the file.
    virtual std::optional<engine::Vec2> svgSize(const std::filesystem::path& file,
                                                std::string& error) = 0;
};

// The SDL half of the backend. The game's program loads it from its own library on first
// use, so a run that draws and plays nothing never maps SDL, librsvg or cairo; tests and
// benchmarks link it in. Throws std::runtime_error when the library cannot be loaded.
Media& media();

// The implementation itself, for whichever way media() reaches it.
Media& sdlMedia();

}  // namespace backend
