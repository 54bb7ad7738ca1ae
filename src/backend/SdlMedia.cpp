/*
 * Puts the SDL classes behind the Media interface, so that callers get windows, canvases and audio
 * without naming an SDL type. The window and canvas wrappers each own their object by value and
 * forward calls unchanged, so closing one is just destroying the wrapper. Audio needs no wrapper,
 * since SdlAudioOutput implements MediaAudio itself.
 */
#include "backend/HeadlessTarget.h"
#include "backend/Media.h"
#include "backend/SdlAudioOutput.h"
#include "backend/SdlWindow.h"
#include "backend/SvgRasterizer.h"

namespace backend {
namespace {

class SdlMediaWindow final : public MediaWindow {
public:
    SdlMediaWindow(const AssetRoot& assets, const std::string& title, PixelSize size)
        : window_(assets, title, size.width, size.height) {}
    bool pumpEvents(engine::World& world) override { return window_.pumpEvents(world); }
    void present(const engine::DrawList& list) override { window_.present(list); }
    bool pacedByDisplay() const override { return window_.pacedByDisplay(); }
    void resize(int width, int height) override { window_.resize(width, height); }
    void releaseUnshown() override { window_.releaseUnshown(); }

private:
    SdlWindow window_;
};

class SdlMediaCanvas final : public MediaCanvas {
public:
    SdlMediaCanvas(const AssetRoot& assets, int width, int height)
        : target_(assets, width, height) {}
    void present(const engine::DrawList& list) override { target_.present(list); }
    std::string savePng(const std::filesystem::path& file) const override {
        return target_.savePng(file);
    }

private:
    HeadlessTarget target_;
};

class SdlMedia final : public Media {
public:
    std::unique_ptr<MediaWindow> openWindow(const AssetRoot& assets, const std::string& title,
                                            std::optional<PixelSize> size) override {
        // With no size asked for, the window opens at kWindowStartSize.
        return std::make_unique<SdlMediaWindow>(assets, title, size.value_or(kWindowStartSize));
    }
    std::unique_ptr<MediaCanvas> openCanvas(const AssetRoot& assets, int width,
                                            int height) override {
        return std::make_unique<SdlMediaCanvas>(assets, width, height);
    }
    std::unique_ptr<MediaAudio> openAudio() override { return SdlAudioOutput::open(); }
    std::optional<engine::Vec2> svgSize(const std::filesystem::path& file,
                                        std::string& error) override {
        // The picture is opened just to read its size and is let go on return. On failure the
        // result is empty, and `error` holds whatever open() put there.
        const std::optional<SvgRasterizer> svg = SvgRasterizer::open(file, error);
        if (!svg) return std::nullopt;
        return svg->intrinsicSize();
    }
};

}  // namespace

Media& sdlMedia() {
    // Built on the first call and shared by later ones; it lives until the program exits, so
    // callers must not delete it.
    static SdlMedia media;
    return media;
}

}  // namespace backend
