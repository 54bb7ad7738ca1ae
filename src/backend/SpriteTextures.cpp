#include "backend/SpriteTextures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <thread>

#include "engine/Log.h"

namespace backend {
namespace {

// Opaque pictures have no alpha channel: an unblended copy onto the software renderer's
// surface, which has the same layout, is a plain copy of the rows.
constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_RGB888;
constexpr Uint32 kTranslucentFormat = SDL_PIXELFORMAT_ARGB8888;
// A picture seen for the first time this large is most likely a backdrop without a
// see-through pixel.
constexpr long kLikelyBackdropPixels = 1'000'000;

// Tints are rounded to multiples of this in each channel.
constexpr int kTintStep = 4;

// Fewer opaque rows than this are not worth two more copies.
constexpr int kLeastOpaqueRows = 16;

// Threads that rasterise gathered pictures together (the program's own among them).
constexpr unsigned kMostGatherThreads = 4;

// `opaqueRows` ([first, last)): the rows of a see-through picture without a see-through pixel.
void makeSmoothAndBlended(SDL_Texture* texture, std::pair<int, int> opaqueRows) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const auto [first, last] = opaqueRows;
    if (last - first >= kLeastOpaqueRows) {
        // Kept in the texture's user data as the numbers themselves (sides are below 2^16),
        // so there is nothing to free.
        const auto packed =
            static_cast<std::uintptr_t>(first) << 16 | static_cast<std::uintptr_t>(last);
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(packed));
    }
}

// Locks a streaming texture for writing and unlocks it when it goes.
class TextureLock {
public:
    // Rows firstRow to firstRow + rows - 1; every row without `rows`.
    explicit TextureLock(SDL_Texture* texture, int firstRow = 0, int rows = 0) : texture_(texture) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const SDL_Rect part{0, firstRow, w, rows > 0 ? rows : h - firstRow};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, &part, &pixels, &pitch) != 0) return;
        view_ = {static_cast<std::uint32_t*>(pixels), part.w, part.h, pitch / 4};
    }
    TextureLock(const TextureLock&) = delete;
    TextureLock& operator=(const TextureLock&) = delete;
    ~TextureLock() {
        if (view_.pixels) SDL_UnlockTexture(texture_);
    }
    // Null pixels when the texture could not be locked.
    const PixelView& view() const { return view_; }

private:
    SDL_Texture* texture_;
    PixelView view_;
};

}  // namespace

TexturePtr uploadTexture(SDL_Renderer& renderer, const RgbaImage& image) {
    const bool opaque = image.opaque();
    TexturePtr texture(SDL_CreateTexture(&renderer, opaque ? kOpaqueFormat : kTranslucentFormat,
                                         SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
    makeSmoothAndBlended(texture.get(), opaque ? std::pair{0, 0} : image.opaqueRows());
    return texture;
}

bool isOpaque(SDL_Texture* texture) {
    Uint32 format = 0;
    return SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
           format == kOpaqueFormat;
}

std::pair<int, int> opaqueRows(SDL_Texture* texture) {
    const auto packed = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
    return {static_cast<int>(packed >> 16), static_cast<int>(packed & 0xFFFF)};
}

SpriteTextures::SpriteTextures(SDL_Renderer& renderer, AssetRoot root, std::size_t byteBudget,
                               std::unique_ptr<RasterBudget> rasterBudget)
    : renderer_(renderer),
      root_(std::move(root)),
      cache_(byteBudget),
      rasterBudget_(rasterBudget ? std::move(rasterBudget)
                                 : std::make_unique<PixelRasterBudget>(kRasterPixelsPerFrame)) {}

void SpriteTextures::beginFrame(int width, int height) {
    cache_.beginFrame();
    derived_.beginFrame();
    rasterBudget_->beginFrame();
    derivedPixelsLeft_ = kDerivedPixelsPerFrame;
    tileAheadPixelsLeft_ = kTileAheadPixelsPerFrame;
    if (width == outputWidth_ && height == outputHeight_) return;
    outputWidth_ = width;
    outputHeight_ = height;
    const double outputPixels = static_cast<double>(width) * height;
    constexpr double kFullHd = 1920.0 * 1080.0;
    derived_.clear();
    derived_.setBudget(static_cast<std::size_t>(static_cast<double>(kDerivedRasterBytesAtFullHd) *
                                                outputPixels / kFullHd));
    dropUprightImages();
}

void SpriteTextures::releaseUnusedSince(std::uint64_t frame) {
    cache_.dropUnusedSince(frame);
    derived_.dropUnusedSince(frame);
    dropUprightImages();
    if (banded_ && banded_->advancedIn < frame) banded_.reset();
    std::erase_if(previews_, [frame](const auto& entry) { return entry.second.lastUsed < frame; });
    // Unreadable pictures stay, so that each is reported once.
    std::erase_if(documents_, [](const auto& entry) { return entry.second.has_value(); });
}

std::size_t SpriteTextures::parsedPictures() const {
    return static_cast<std::size_t>(
        std::count_if(documents_.begin(), documents_.end(),
                      [](const auto& entry) { return entry.second.has_value(); }));
}

TextureKeyView SpriteTextures::keyFor(const std::string& path, Size size, Mirror mirror,
                                      char variant, long value) {
    return {path,
            {static_cast<std::uint32_t>(size.width), static_cast<std::uint32_t>(size.height),
             mirror.horizontally, mirror.vertically, static_cast<std::uint32_t>(variant),
             static_cast<std::uint32_t>(value)}};
}

const SvgRasterizer* SpriteTextures::document(const std::string& path) {
    if (const auto it = documents_.find(path); it != documents_.end()) {
        return it->second ? &*it->second : nullptr;
    }
    std::string error;
    auto opened = SvgRasterizer::open(root_.spriteFile(path), error);
    if (!opened) engine::log().error("Sprites: cannot draw \"" + path + "\": " + error);
    const auto& stored = documents_.emplace(path, std::move(opened)).first->second;
    return stored ? &*stored : nullptr;
}

SDL_Texture* SpriteTextures::texture(const std::string& path, int width, int height,
                                     Mirror mirror) {
    if (SDL_Texture* exact = cache_.find(keyFor(path, {width, height}, mirror))) return exact;
    const auto last = lastRasterized_.find(path);
    SDL_Texture* standIn = last != lastRasterized_.end()
                               ? cache_.find(keyFor(path, last->second.size, mirror))
                               : nullptr;
    if (gathering_) return standIn ? standIn : gather(path, {width, height}, mirror);
    const long pixels = static_cast<long>(width) * height;
    const bool overBudget =
        rasterBudget_->exhausted() || pixels > rasterBudget_->affordablePixels();
    // A large picture with no other size made (one drawn in tiles until a resize) has its
    // preview stand in rather than being made whole in one frame.
    if (!standIn && overBudget && pixels > 2 * kPreviewPixels) standIn = preview(path, mirror);
    if (standIn && overBudget) {
        if (SDL_Texture* made = continueInBands(path, {width, height}, mirror)) return made;
        // For a few frames: a smooth scaled copy costs a software renderer many times a
        // plain one, and the exact size soon replaces it.
        SDL_SetTextureScaleMode(standIn, SDL_ScaleModeNearest);
        return standIn;
    }
    const SvgRasterizer* svg = document(path);
    if (!svg) return nullptr;
    rasterBudget_->beginRaster();
    TexturePtr texture = newTexture(path, {width, height});
    const bool drawn = drawRows(*svg, texture.get(), 0, height, mirror);
    rasterBudget_->endRaster(pixels);
    return drawn ? keep(path, {width, height}, keyFor(path, {width, height}, mirror),
                        std::move(texture))
                 : failed(path, {width, height});
}

SDL_Texture* SpriteTextures::gather(const std::string& path, Size size, Mirror mirror) {
    // An unreadable picture has been reported already.
    if (const auto it = documents_.find(path); it != documents_.end() && !it->second)
        return nullptr;
    const auto same = [&](const Gathered& g) {
        return g.path == path && g.size.width == size.width && g.size.height == size.height &&
               g.mirror.horizontally == mirror.horizontally &&
               g.mirror.vertically == mirror.vertically;
    };
    if (std::none_of(gathered_.begin(), gathered_.end(), same))
        gathered_.push_back({path, size, mirror});
    return nullptr;
}

void SpriteTextures::rasteriseGathered() {
    gathering_ = false;
    std::vector<Gathered> pictures = std::move(gathered_);
    gathered_.clear();
    if (pictures.empty()) return;
    // Largest first, so that the small ones fill in at the end.
    const auto pixels = [](const Gathered& g) {
        return static_cast<long>(g.size.width) * g.size.height;
    };
    std::sort(pictures.begin(), pictures.end(),
              [&](const Gathered& a, const Gathered& b) { return pixels(a) > pixels(b); });
    struct Job {
        TexturePtr texture;
        std::unique_ptr<TextureLock> lock;  // drawn straight into the texture's pixels
        bool drawn = false;
        std::string error;  // why the file cannot be read
    };
    std::vector<Job> jobs(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        jobs[i].texture = newTexture(pictures[i].path, pictures[i].size);
        if (jobs[i].texture) jobs[i].lock = std::make_unique<TextureLock>(jobs[i].texture.get());
    }
    // librsvg draws a document on one thread at a time: each thread parses its own.
    using Documents = StringMap<std::optional<SvgRasterizer>>;
    const auto open = [&](std::size_t i, Documents& documents) -> const SvgRasterizer* {
        const std::string& path = pictures[i].path;
        auto it = documents.find(path);
        if (it == documents.end())
            it = documents.emplace(path, SvgRasterizer::open(root_.spriteFile(path), jobs[i].error))
                     .first;
        return it->second ? &*it->second : nullptr;
    };
    const auto draw = [&](std::size_t i, Documents& documents) {
        const Gathered& picture = pictures[i];
        const TextureLock* lock = jobs[i].lock.get();
        const SvgRasterizer* svg = lock && lock->view().pixels ? open(i, documents) : nullptr;
        jobs[i].drawn =
            svg && svg->rasterizeBand({lock->view(), 0, picture.size.width, picture.size.height,
                                       picture.mirror.horizontally, picture.mirror.vertically});
    };
    const unsigned threads = std::clamp<unsigned>(
        std::thread::hardware_concurrency(), 1,
        std::min<unsigned>(kMostGatherThreads, static_cast<unsigned>(pictures.size())));
    std::vector<Documents> parsed(threads);
    std::atomic<std::size_t> next{1};
    const auto work = [&](Documents& documents) {
        for (std::size_t i = next++; i < jobs.size(); i = next++) draw(i, documents);
    };
    // The largest is parsed before the other threads start: libxml2 sets itself up on its
    // first use, and not safely on several threads at once.
    open(0, parsed[0]);
    {
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work, std::ref(parsed[t]));
        draw(0, parsed[0]);
        work(parsed[0]);
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        jobs[i].lock.reset();
        const std::string& path = pictures[i].path;
        if (!jobs[i].error.empty() && documents_.emplace(path, std::nullopt).second)
            engine::log().error("Sprites: cannot draw \"" + path + "\": " + jobs[i].error);
    }
    for (Documents& documents : parsed) {
        for (auto& [path, document] : documents)
            if (document) documents_.try_emplace(path, std::move(document));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Gathered& picture = pictures[i];
        const auto document = documents_.find(picture.path);
        if (jobs[i].drawn) {
            keep(picture.path, picture.size, keyFor(picture.path, picture.size, picture.mirror),
                 std::move(jobs[i].texture));
        } else if (document == documents_.end() || document->second) {
            failed(picture.path, picture.size);  // not an unreadable file, reported above
        }
    }
}

SDL_Texture* SpriteTextures::continueInBands(const std::string& path, Size size, Mirror mirror) {
    const bool same = banded_ && banded_->path == path && banded_->size.width == size.width &&
                      banded_->size.height == size.height &&
                      banded_->mirror.horizontally == mirror.horizontally &&
                      banded_->mirror.vertically == mirror.vertically;
    // One picture at a time; another (or another size) waits until the one in hand is no
    // longer drawn, so two sizes drawn each frame do not take turns forever.
    if (!same && banded_ && banded_->advancedIn + 1 >= cache_.frame()) return nullptr;
    if (rasterBudget_->exhausted()) {
        if (same) banded_->advancedIn = cache_.frame();
        return nullptr;
    }
    const SvgRasterizer* svg = document(path);
    if (!svg) return nullptr;
    if (!same) {
        TexturePtr texture = newTexture(path, size);
        if (!texture) return nullptr;
        banded_ = Banded{path, size, mirror, std::move(texture), 0, 0};
    }
    Banded& job = *banded_;
    job.advancedIn = cache_.frame();
    const int rows = static_cast<int>(std::clamp<long>(
        rasterBudget_->affordablePixels() / size.width, 1, size.height - job.nextRow));
    rasterBudget_->beginRaster();
    const bool drawn = drawRows(*svg, job.texture.get(), job.nextRow, rows, mirror);
    rasterBudget_->endRaster(static_cast<long>(rows) * size.width);
    if (!drawn) {
        banded_.reset();
        failed(path, size);
        return nullptr;
    }
    job.nextRow += rows;
    if (job.nextRow < size.height) return nullptr;
    TexturePtr texture = std::move(job.texture);
    banded_.reset();
    return keep(path, size, keyFor(path, size, mirror), std::move(texture));
}

TexturePtr SpriteTextures::newTexture(const std::string& path, Size size) {
    const auto last = lastRasterized_.find(path);
    const bool likelyOpaque =
        last != lastRasterized_.end()
            ? last->second.opaque
            : static_cast<long>(size.width) * size.height >= kLikelyBackdropPixels;
    // Room first, so the old textures are gone before the new picture's pixels are made.
    cache_.makeRoomFor(static_cast<std::size_t>(size.width) * size.height * 4);
    // Drawn straight into the texture's pixels (a software renderer's are the texture
    // itself), so a picture is held once while it is made.
    return TexturePtr(SDL_CreateTexture(&renderer_,
                                        likelyOpaque ? kOpaqueFormat : kTranslucentFormat,
                                        SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
}

bool SpriteTextures::drawRows(const SvgRasterizer& svg, SDL_Texture* texture, int firstRow,
                              int rows, Mirror mirror) {
    if (!texture) return false;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const TextureLock lock(texture, firstRow, rows);
    return lock.view().pixels && svg.rasterizeBand({lock.view(), firstRow, width, height,
                                                    mirror.horizontally, mirror.vertically});
}

SDL_Texture* SpriteTextures::keep(const std::string& path, Size size, const TextureKeyView& key,
                                  TexturePtr texture) {
    // A wrong guess of the kind costs a copy into a texture of the right one.
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
    bool opaque = false;
    std::pair<int, int> rows{0, 0};
    TexturePtr rightKind;
    {
        const TextureLock lock(texture.get());
        const PixelView& pixels = lock.view();
        if (!pixels.pixels) return failed(path, size);
        opaque = pixels.opaque();
        rows = opaque ? std::pair{0, 0} : pixels.opaqueRows();
        if (opaque != isOpaque(texture.get())) {
            rightKind.reset(SDL_CreateTexture(&renderer_,
                                              opaque ? kOpaqueFormat : kTranslucentFormat,
                                              SDL_TEXTUREACCESS_STATIC, width, height));
            if (!rightKind ||
                SDL_UpdateTexture(rightKind.get(), nullptr, pixels.pixels, pixels.stride * 4) != 0)
                return failed(path, size);
        }
    }
    if (rightKind) texture = std::move(rightKind);
    makeSmoothAndBlended(texture.get(), rows);
    lastRasterized_[path] = {size, opaque};
    return cache_.insert(key, std::move(texture));
}

bool SpriteTextures::tiled(int width, int height) const {
    // A map world is two screens wide however tall the window and its bars are.
    return outputWidth_ > 0 && outputHeight_ > 0 &&
           (width > kTiledScreens * outputWidth_ || height > kTiledScreens * outputHeight_ ||
            static_cast<double>(width) * height >
                kTiledScreens * outputWidth_ * static_cast<double>(outputHeight_));
}

PixelRect SpriteTextures::tileRect(int width, int height, int column, int row) {
    const int x = column * kTileSide;
    const int y = row * kTileSide;
    return {x, y, std::min(kTileSide, width - x), std::min(kTileSide, height - y)};
}

SDL_Texture* SpriteTextures::tile(const std::string& path, int width, int height, Mirror mirror,
                                  int column, int row, bool shown) {
    const TextureKeyView key = keyFor(path, {width, height}, mirror, 'g', column << 16 | row);
    if (SDL_Texture* made = cache_.find(key)) return made;
    const PixelRect part = tileRect(width, height, column, row);
    const long pixels = static_cast<long>(part.w) * part.h;
    if (part.empty() || rasterBudget_->exhausted()) return nullptr;
    if (!shown) {
        // Unlike the pixels, parsing and walking the picture costs the same for every tile:
        // one made ahead while the frame's allowance is not spent keeps it about that long.
        if (pixels > tileAheadPixelsLeft_) return nullptr;
        tileAheadPixelsLeft_ -= pixels;
    }
    return makePart(path, {width, height}, mirror, part, key);
}

SDL_Texture* SpriteTextures::preview(const std::string& path, Mirror mirror) {
    const SvgRasterizer* svg = document(path);
    if (!svg) return nullptr;
    const engine::Vec2 design = svg->intrinsicSize();
    const double scale = std::sqrt(static_cast<double>(kPreviewPixels) / (design.x * design.y));
    const Size size{std::max(1, static_cast<int>(std::lround(design.x * scale))),
                    std::max(1, static_cast<int>(std::lround(design.y * scale)))};
    std::string key = path + (mirror.horizontally ? "|h" : "|") + (mirror.vertically ? "v" : "");
    if (const auto it = previews_.find(key); it != previews_.end()) {
        it->second.lastUsed = cache_.frame();
        return it->second.texture.get();
    }
    TexturePtr texture = makeRaster(*svg, size, mirror, {0, 0, size.width, size.height});
    if (!texture) return failed(path, size);
    // Scaled up for a few frames: smooth scaling costs a software renderer many times more.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return previews_.emplace(std::move(key), Preview{std::move(texture), cache_.frame()})
        .first->second.texture.get();
}

SDL_Texture* SpriteTextures::makePart(const std::string& path, Size size, Mirror mirror,
                                      const PixelRect& part, const TextureKeyView& key) {
    const SvgRasterizer* svg = document(path);
    if (!svg) return nullptr;
    const auto last = lastRasterized_.find(path);
    const bool likelyOpaque = last != lastRasterized_.end() && last->second.opaque;
    cache_.makeRoomFor(static_cast<std::size_t>(part.w) * part.h * 4);
    rasterBudget_->beginRaster();
    TexturePtr texture = makeRaster(*svg, size, mirror, part, likelyOpaque);
    rasterBudget_->endRaster(static_cast<long>(part.w) * part.h);
    return texture ? keep(path, size, key, std::move(texture)) : failed(path, size);
}

TexturePtr SpriteTextures::makeRaster(const SvgRasterizer& svg, Size size, Mirror mirror,
                                      const PixelRect& part, bool likelyOpaque) {
    TexturePtr texture(SDL_CreateTexture(&renderer_,
                                         likelyOpaque ? kOpaqueFormat : kTranslucentFormat,
                                         SDL_TEXTUREACCESS_STREAMING, part.w, part.h));
    if (!texture) return nullptr;
    const TextureLock lock(texture.get());
    if (!lock.view().pixels ||
        !svg.rasterizeBand({lock.view(), part.y, size.width, size.height, mirror.horizontally,
                            mirror.vertically, part.x})) {
        return nullptr;
    }
    return texture;
}

SDL_Texture* SpriteTextures::failed(const std::string& path, Size size) {
    engine::log().error("Sprites: cannot rasterise \"" + path + "\" at " +
                        std::to_string(size.width) + "x" + std::to_string(size.height));
    documents_[path].reset();
    return nullptr;
}

SDL_Texture* SpriteTextures::turnedTexture(const std::string& path, int width, int height,
                                           Mirror mirror, const QuantisedTurn& turn) {
    if (SDL_Texture* made = derived_.find(keyFor(path, {width, height}, mirror, 't', turn.steps))) {
        return made;
    }
    const long pixels = static_cast<long>(turn.box.w) * turn.box.h;
    if (derivedPixelsLeft_ <= 0 || static_cast<long>(width) * height < kSmallestTurnedPicture ||
        pixels > kLargestTurnedRaster) {
        return nullptr;
    }
    const RgbaImage* upright = uprightImage(path, {width, height});
    if (!upright) return nullptr;
    TexturePtr texture =
        uploadTexture(renderer_, upright->turned({turn.degrees, mirror.horizontally,
                                                  mirror.vertically, turn.box.w, turn.box.h}));
    if (!texture) return nullptr;
    derivedPixelsLeft_ -= pixels;
    return derived_.insert(keyFor(path, {width, height}, mirror, 't', turn.steps),
                           std::move(texture));
}

SDL_Texture* SpriteTextures::tintedTexture(const std::string& path, int width, int height,
                                           Mirror mirror, SDL_Color tint) {
    // Tints within a percent of each other look the same; a fade through them shares rasters.
    const auto toStep = [](Uint8 channel) {
        return static_cast<Uint8>(std::min(255, (channel + kTintStep / 2) / kTintStep * kTintStep));
    };
    const SDL_Color rounded{toStep(tint.r), toStep(tint.g), toStep(tint.b), toStep(tint.a)};
    const long packed =
        static_cast<long>(rounded.r) << 24 | rounded.g << 16 | rounded.b << 8 | rounded.a;
    if (SDL_Texture* made = derived_.find(keyFor(path, {width, height}, mirror, 'm', packed))) {
        return made;
    }
    const long pixels = static_cast<long>(width) * height;
    if (derivedPixelsLeft_ <= 0 || pixels > kLargestTintedPicture) return nullptr;
    const RgbaImage* upright = uprightImage(path, {width, height});
    if (!upright) return nullptr;
    RgbaImage tinted = *upright;
    tinted.mirror(mirror.horizontally, mirror.vertically);
    tinted.multiply(rounded.r, rounded.g, rounded.b, rounded.a);
    TexturePtr texture = uploadTexture(renderer_, tinted);
    if (!texture) return nullptr;
    derivedPixelsLeft_ -= pixels;
    return derived_.insert(keyFor(path, {width, height}, mirror, 'm', packed), std::move(texture));
}

const RgbaImage* SpriteTextures::uprightImage(const std::string& path, Size size) {
    // Only on a turned or tinted raster's first making: a key string is cheap enough here.
    const std::string key =
        path + '@' + std::to_string(size.width) + 'x' + std::to_string(size.height);
    if (const auto it = uprightImages_.find(key); it != uprightImages_.end()) return &it->second;
    const SvgRasterizer* svg = document(path);
    if (!svg) return nullptr;
    RgbaImage image = svg->rasterize(size.width, size.height);
    if (image.pixels.empty()) return nullptr;
    derivedPixelsLeft_ -= static_cast<long>(size.width) * size.height;
    const std::size_t bytes = image.pixels.size() * sizeof(std::uint32_t);
    if (uprightBytes_ + bytes > kUprightImageBytes) dropUprightImages();
    uprightBytes_ += bytes;
    return &uprightImages_.emplace(key, std::move(image)).first->second;
}

void SpriteTextures::dropUprightImages() {
    uprightImages_.clear();
    uprightBytes_ = 0;
}

}  // namespace backend
