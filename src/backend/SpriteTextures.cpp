#include "backend/SpriteTextures.h"

#include <algorithm>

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

void makeSmoothAndBlended(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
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
    TexturePtr texture(SDL_CreateTexture(&renderer,
                                         image.opaque() ? kOpaqueFormat : kTranslucentFormat,
                                         SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
    makeSmoothAndBlended(texture.get());
    return texture;
}

bool isOpaque(SDL_Texture* texture) {
    Uint32 format = 0;
    return SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
           format == kOpaqueFormat;
}

SpriteTextures::SpriteTextures(SDL_Renderer& renderer, AssetRoot root, std::size_t byteBudget,
                               std::unique_ptr<RasterBudget> rasterBudget)
    : renderer_(renderer),
      root_(std::move(root)),
      cache_(byteBudget),
      rasterBudget_(rasterBudget ? std::move(rasterBudget)
                                 : std::make_unique<PixelRasterBudget>(kRasterPixelsPerFrame)) {}

void SpriteTextures::beginFrame() {
    cache_.beginFrame();
    rasterBudget_->beginFrame();
}

void SpriteTextures::releaseUnusedSince(std::uint64_t frame) {
    cache_.dropUnusedSince(frame);
    if (banded_ && banded_->advancedIn < frame) banded_.reset();
    // Unreadable pictures stay, so that each is reported once.
    std::erase_if(documents_, [](const auto& entry) { return entry.second.has_value(); });
}

std::size_t SpriteTextures::parsedPictures() const {
    return static_cast<std::size_t>(
        std::count_if(documents_.begin(), documents_.end(),
                      [](const auto& entry) { return entry.second.has_value(); }));
}

const std::string& SpriteTextures::keyFor(const std::string& path, Size size, Mirror mirror) {
    key_.assign(path);
    key_ += '@';
    key_ += std::to_string(size.width);
    key_ += 'x';
    key_ += std::to_string(size.height);
    if (mirror.horizontally) key_ += "|h";
    if (mirror.vertically) key_ += "|v";
    return key_;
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
    const long pixels = static_cast<long>(width) * height;
    if (standIn && (rasterBudget_->exhausted() || pixels > rasterBudget_->affordablePixels())) {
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
    return drawn ? keep(path, {width, height}, mirror, std::move(texture))
                 : failed(path, {width, height});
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
    return keep(path, size, mirror, std::move(texture));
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

SDL_Texture* SpriteTextures::keep(const std::string& path, Size size, Mirror mirror,
                                  TexturePtr texture) {
    // A wrong guess of the kind costs a copy into a texture of the right one.
    bool opaque = false;
    TexturePtr rightKind;
    {
        const TextureLock lock(texture.get());
        const PixelView& pixels = lock.view();
        if (!pixels.pixels) return failed(path, size);
        opaque = pixels.opaque();
        if (opaque != isOpaque(texture.get())) {
            rightKind.reset(SDL_CreateTexture(&renderer_,
                                              opaque ? kOpaqueFormat : kTranslucentFormat,
                                              SDL_TEXTUREACCESS_STATIC, size.width, size.height));
            if (!rightKind ||
                SDL_UpdateTexture(rightKind.get(), nullptr, pixels.pixels, pixels.stride * 4) != 0)
                return failed(path, size);
        }
    }
    if (rightKind) texture = std::move(rightKind);
    makeSmoothAndBlended(texture.get());
    lastRasterized_[path] = {size, opaque};
    return cache_.insert(keyFor(path, size, mirror), std::move(texture));
}

SDL_Texture* SpriteTextures::failed(const std::string& path, Size size) {
    engine::log().error("Sprites: cannot rasterise \"" + path + "\" at " +
                        std::to_string(size.width) + "x" + std::to_string(size.height));
    documents_[path].reset();
    return nullptr;
}

}  // namespace backend
