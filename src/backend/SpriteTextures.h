#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/AssetRoot.h"
#include "backend/RasterBudget.h"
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

    // Fresh rasterising allowed in one frame without another budget, in pixels (about one
    // full-HD screen).
    static constexpr long kRasterPixelsPerFrame = 2'000'000;

    SpriteTextures(SDL_Renderer& renderer, AssetRoot root, std::size_t byteBudget,
                   std::unique_ptr<RasterBudget> rasterBudget = nullptr);

    // Starts a frame with a full rasterising allowance.
    void beginFrame();
    // The picture at resource `path` as a texture of exactly width x height pixels.
    // Once this frame's allowance is spent, a size of the same picture rasterised earlier
    // stands in (to be scaled by the caller) and the exact size comes in a later frame:
    // a resize would otherwise rasterise every picture again in one frame, and sprites that
    // grow or shrink every frame would rasterise every frame.
    // nullptr when the file cannot be read or drawn (logged once).
    SDL_Texture* texture(const std::string& path, int width, int height, Mirror mirror);

    // Drops the textures not used in `frame` or since, and every parsed picture: a scene
    // parses again what it rasterises.
    void releaseUnusedSince(std::uint64_t frame);
    // Drops the textures not used in `frame` or since.
    void dropTexturesUnusedSince(std::uint64_t frame) { cache_.dropUnusedSince(frame); }
    void setByteBudget(std::size_t bytes) { cache_.setBudget(bytes); }

    const TextureCache& cache() const { return cache_; }
    std::size_t parsedPictures() const;

private:
    struct Size {
        int width;
        int height;
    };
    const SvgRasterizer* document(const std::string& path);
    // A picture too large for what is left of the frame, a band of rows a frame: the
    // finished texture, else nullptr.
    SDL_Texture* continueInBands(const std::string& path, Size size, Mirror mirror);
    // An empty texture for the picture at `path`, of the kind it was last time.
    TexturePtr newTexture(const std::string& path, Size size);
    bool drawRows(const SvgRasterizer& svg, SDL_Texture* texture, int firstRow, int rows,
                  Mirror mirror);
    // Caches the drawn `texture`, copied into the right kind if its guess was wrong.
    SDL_Texture* keep(const std::string& path, Size size, Mirror mirror, TexturePtr texture);
    // Logs it and gives nullptr; the picture is not drawn again.
    SDL_Texture* failed(const std::string& path, Size size);
    const std::string& keyFor(const std::string& path, Size size, Mirror mirror);

    SDL_Renderer& renderer_;
    AssetRoot root_;
    TextureCache cache_;
    StringMap<std::optional<SvgRasterizer>> documents_;  // nullopt: unreadable, reported
    struct Rasterized {
        Size size;
        bool opaque;
    };
    StringMap<Rasterized> lastRasterized_;
    struct Banded {
        std::string path;
        Size size;
        Mirror mirror;
        TexturePtr texture;
        int nextRow;
        std::uint64_t advancedIn;  // the frame
    };
    std::optional<Banded> banded_;
    std::unique_ptr<RasterBudget> rasterBudget_;
    std::string key_;  // reused, so lookups do not allocate
};

}  // namespace backend
