#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "backend/AssetRoot.h"
#include "backend/SdlHandles.h"
#include "backend/StringMap.h"
#include "backend/SvgRasterizer.h"
#include "backend/TextureCache.h"

namespace backend {

// A static, alpha-blended, smoothly scaled texture holding `image`, without an alpha channel
// when the image is opaque; nullptr on failure.
TexturePtr uploadTexture(SDL_Renderer& renderer, const RgbaImage& image);
// Whether `texture` was uploaded from an opaque image: drawn whole-alpha and upright, it may
// be copied without blending, which the software renderer does several times faster.
bool isOpaque(SDL_Texture* texture);

// Sprites rasterised from their SVG files at the pixel sizes they are shown at.
class SpriteTextures {
public:
    // Which way a picture is mirrored when rasterised, so that a mirrored sprite is a plain
    // copy rather than a flipped one (several times dearer in software).
    struct Mirror {
        bool horizontally = false;
        bool vertically = false;
    };

    // Fresh rasterising allowed in one frame, in pixels (about one full-HD screen).
    static constexpr long kRasterPixelsPerFrame = 2'000'000;

    SpriteTextures(SDL_Renderer& renderer, AssetRoot root, std::size_t byteBudget);

    // Starts a frame with a full rasterising allowance.
    void beginFrame() { rasterPixelsLeft_ = kRasterPixelsPerFrame; }
    // The picture at resource `path` as a texture of exactly width x height pixels.
    // Once this frame's allowance is spent, a size of the same picture rasterised earlier
    // stands in (to be scaled by the caller) and the exact size comes in a later frame:
    // sprites that grow or shrink every frame would otherwise rasterise every frame.
    // nullptr when the file cannot be read or drawn (logged once).
    SDL_Texture* texture(const std::string& path, int width, int height, Mirror mirror);

    const TextureCache& cache() const { return cache_; }

private:
    struct Size {
        int width;
        int height;
    };
    const SvgRasterizer* document(const std::string& path);
    static TextureKeyView keyFor(const std::string& path, Size size, Mirror mirror);

    SDL_Renderer& renderer_;
    AssetRoot root_;
    TextureCache cache_;
    StringMap<std::optional<SvgRasterizer>> documents_;  // nullopt: unreadable, reported
    StringMap<Size> lastRasterized_;
    long rasterPixelsLeft_ = kRasterPixelsPerFrame;
};

}  // namespace backend
