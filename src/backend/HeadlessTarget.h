#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/SdlHandles.h"
#include "backend/SdlRenderer.h"

namespace backend {

// An offscreen picture drawn by SDL's software renderer: needs no display, no video
// subsystem and no audio device. For screenshots, tests and benchmarks.
class HeadlessTarget {
public:
    // Throws std::runtime_error when SDL cannot make the surface or renderer.
    explicit HeadlessTarget(const AssetRoot& assets, int width = 1920, int height = 1080,
                            SdlRenderer::Budgets budgets = {});

    void present(const engine::DrawList& list);
    // Writes the last frame to `file` as a PNG. Empty when written, else the reason it was not
    // (e.g. "No space left on device").
    [[nodiscard]] std::string savePng(const std::filesystem::path& file) const;

    // A pixel of the last frame as 0xFFRRGGBB: the picture is opaque, like a screen.
    std::uint32_t pixel(int x, int y) const;

    SDL_Renderer& renderer() { return *renderer_; }
    const SdlRenderer& painter() const { return *painter_; }
    SdlRenderer& painter() { return *painter_; }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<SdlRenderer> painter_;
};

}  // namespace backend
