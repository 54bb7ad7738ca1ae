#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/AssetRoot.h"
#include "backend/OutputQuad.h"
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
// The rows of a see-through texture that have no see-through pixel, as [first, last), when
// they are enough to be worth copying unblended apart from the rest; else empty.
std::pair<int, int> opaqueRows(SDL_Texture* texture);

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
    // Pictures more than this many screens large (or wide, or high) are rasterised and kept
    // as square tiles of
    // this side, only those on or near the screen: a map world is two screens wide, and made
    // whole it takes a frame of many times a refresh and megabytes the screen cannot show.
    static constexpr double kTiledScreens = 1.5;
    static constexpr int kTileSide = 384;
    // Tiles near the screen are made ahead within this many pixels a frame, so that scrolling
    // finds them made.
    static constexpr long kTileAheadPixelsPerFrame = 150'000;
    // A tiled picture whole at about this many pixels stands in for tiles not made yet (a
    // resize, a fling); it is the same at every output size.
    static constexpr long kPreviewPixels = 300'000;
    // Rasters derived from an upright picture: turned ones, one for each fine step of their
    // turn as they swing, and small tinted ones, one for each near tint as they fade. They
    // are kept apart within a budget of their own (this much at full HD, in proportion to
    // the output's pixels): the steps of a few swinging heads would crowd out the scenery.
    // This many pixels of them are made in a frame; the rest SDL turns or tints meanwhile.
    static constexpr std::size_t kDerivedRasterBytesAtFullHd = 16u << 20;
    static constexpr long kDerivedPixelsPerFrame = 200'000;
    // No turned rasters for the tiniest pictures (eyes, brows), which SDL turns cheaply
    // enough, nor for large ones, whose raster for each step would not stay in the budget.
    static constexpr long kSmallestTurnedPicture = 2'500;
    static constexpr long kLargestTurnedRaster = 400 * 400;
    // Tinted copies are made of pictures up to this size (smoke puffs, soft dots): SDL tints
    // them pixel by pixel many times slower than it blends them.
    static constexpr long kLargestTintedPicture = 100 * 100;
    // Upright pictures kept in memory to turn and tint from; all are dropped when they outgrow it.
    static constexpr std::size_t kUprightImageBytes = 4u << 20;

    SpriteTextures(SDL_Renderer& renderer, AssetRoot root, std::size_t byteBudget,
                   std::unique_ptr<RasterBudget> rasterBudget = nullptr);

    // Starts a frame onto an output of width x height with a full rasterising allowance.
    // At a new output size the turned rasters, all of the old size, go.
    void beginFrame(int width, int height);
    // The picture at resource `path` as a texture of exactly width x height pixels.
    // Once this frame's allowance is spent, a size of the same picture rasterised earlier
    // stands in (to be scaled by the caller) and the exact size comes in a later frame:
    // a resize would otherwise rasterise every picture again in one frame, and sprites that
    // grow or shrink every frame would rasterise every frame.
    // nullptr when the file cannot be read or drawn (logged once).
    SDL_Texture* texture(const std::string& path, int width, int height, Mirror mirror);
    // Whether the picture shown width x height is drawn as tiles.
    bool tiled(int width, int height) const;
    // Where a tile is, which the caller copies: its pixels in the whole picture (which is
    // `width` x `height`, maybe mirrored).
    static PixelRect tileRect(int width, int height, int column, int row);
    // Tile (column, row) of the picture at `path` stretched over width x height pixels and
    // mirrored as asked. A tile `shown` this frame is made while this frame's allowance lasts,
    // one near the screen only within `kTileAheadPixelsPerFrame`; nullptr when not made (or
    // the picture cannot be drawn).
    SDL_Texture* tile(const std::string& path, int width, int height, Mirror mirror, int column,
                      int row, bool shown);
    // The whole picture at about `kPreviewPixels`, mirrored as asked, to stand in for tiles not
    // made yet; nullptr when the picture cannot be drawn.
    SDL_Texture* preview(const std::string& path, Mirror mirror);

    // The picture at `path` stretched over width x height pixels, mirrored as asked and then
    // given `turn`: a texture of turn.box's size. nullptr when it is not made yet and this
    // frame's allowance for turned pictures is spent, when it is too small or too large to
    // keep a raster for each step, or when the picture cannot be drawn: the caller then turns
    // the upright texture itself.
    SDL_Texture* turnedTexture(const std::string& path, int width, int height, Mirror mirror,
                               const QuantisedTurn& turn);

    // The picture at `path` stretched over width x height pixels, mirrored as asked, with
    // `tint` (rounded to a near one) multiplied into its pixels, to be copied untinted.
    // nullptr when it is not made yet and this frame's allowance is spent, when the picture is
    // too large or cannot be drawn: the caller then tints the upright texture.
    SDL_Texture* tintedTexture(const std::string& path, int width, int height, Mirror mirror,
                               SDL_Color tint);

    // While gathering, texture() rasterises nothing: it notes each picture that nothing could
    // stand in for and gives nullptr. rasteriseGathered() then makes them all at once on
    // several threads, for a frame that would otherwise wait on each in turn (the first).
    void startGathering() { gathering_ = true; }
    bool gathering() const { return gathering_; }
    void rasteriseGathered();

    // Drops the textures not used in `frame` or since, the rasters derived from pictures and
    // every parsed picture: a scene parses again what it rasterises.
    void releaseUnusedSince(std::uint64_t frame);
    // Drops the textures not used in `frame` or since.
    void dropTexturesUnusedSince(std::uint64_t frame) { cache_.dropUnusedSince(frame); }
    void setByteBudget(std::size_t bytes) { cache_.setBudget(bytes); }

    const TextureCache& cache() const { return cache_; }
    const TextureCache& derivedCache() const { return derived_; }
    std::size_t parsedPictures() const;

private:
    struct Size {
        int width;
        int height;
    };
    struct Gathered {
        std::string path;
        Size size;
        Mirror mirror;
    };
    const SvgRasterizer* document(const std::string& path);
    SDL_Texture* gather(const std::string& path, Size size, Mirror mirror);
    // A picture too large for what is left of the frame, a band of rows a frame: the
    // finished texture, else nullptr.
    SDL_Texture* continueInBands(const std::string& path, Size size, Mirror mirror);
    // An empty texture for the picture at `path`, of the kind it was last time.
    TexturePtr newTexture(const std::string& path, Size size);
    bool drawRows(const SvgRasterizer& svg, SDL_Texture* texture, int firstRow, int rows,
                  Mirror mirror);
    // The part `part` of the picture stretched over `size`, mirrored as asked, in a streaming
    // texture of the kind guessed; nullptr on failure.
    TexturePtr makeRaster(const SvgRasterizer& svg, Size size, Mirror mirror, const PixelRect& part,
                          bool likelyOpaque = false);
    // Rasterises and keeps the part `part` of the picture stretched over `size`, under `key`.
    SDL_Texture* makePart(const std::string& path, Size size, Mirror mirror, const PixelRect& part,
                          const TextureKeyView& key);
    // Caches the drawn `texture` (the picture at `size`, or a part of it) under `key`, copied
    // into the right kind if its guess was wrong.
    SDL_Texture* keep(const std::string& path, Size size, const TextureKeyView& key,
                      TexturePtr texture);
    // Logs it and gives nullptr; the picture is not drawn again.
    SDL_Texture* failed(const std::string& path, Size size);
    // `variant` and `value` tell a derived raster (turned, tinted) from the upright one.
    static TextureKeyView keyFor(const std::string& path, Size size, Mirror mirror,
                                 char variant = 0, long value = 0);
    // The picture rasterised upright at `size`, kept to turn from; nullptr when it cannot be
    // drawn (the upright texture reports why).
    const RgbaImage* uprightImage(const std::string& path, Size size);
    void dropUprightImages();

    SDL_Renderer& renderer_;
    AssetRoot root_;
    TextureCache cache_;
    TextureCache derived_{kDerivedRasterBytesAtFullHd};
    int outputWidth_ = 0;
    int outputHeight_ = 0;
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
    bool gathering_ = false;
    std::vector<Gathered> gathered_;
    std::unique_ptr<RasterBudget> rasterBudget_;
    long derivedPixelsLeft_ = kDerivedPixelsPerFrame;
    long tileAheadPixelsLeft_ = kTileAheadPixelsPerFrame;
    StringMap<RgbaImage> uprightImages_;
    // Kept apart from the cache, whose least recently used they would always be: a world
    // coming back on the screen finds its preview. Of any output size; let go on scene change.
    struct Preview {
        TexturePtr texture;
        std::uint64_t lastUsed;  // the frame
    };
    StringMap<Preview> previews_;  // by path and mirroring
    std::size_t uprightBytes_ = 0;
};

}  // namespace backend
