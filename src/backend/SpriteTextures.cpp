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
    explicit TextureLock(SDL_Texture* texture) : texture_(texture) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
        view_ = {static_cast<std::uint32_t*>(pixels), w, h, pitch / 4};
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
    if (rasterBudget_->exhausted() && last != lastRasterized_.end()) {
        if (SDL_Texture* standIn = cache_.find(keyFor(path, last->second.size, mirror))) {
            // For a few frames: a smooth scaled copy costs a software renderer many times a
            // plain one, and the exact size soon replaces it.
            SDL_SetTextureScaleMode(standIn, SDL_ScaleModeNearest);
            return standIn;
        }
    }
    rasterBudget_->beginRaster();
    TexturePtr texture = rasterize(path, {width, height}, mirror);
    rasterBudget_->endRaster(static_cast<long>(width) * height);
    if (!texture) return nullptr;
    lastRasterized_[path] = {{width, height}, isOpaque(texture.get())};
    return cache_.insert(keyFor(path, {width, height}, mirror), std::move(texture));
}

TexturePtr SpriteTextures::rasterize(const std::string& path, Size size, Mirror mirror) {
    const SvgRasterizer* svg = document(path);
    if (!svg) return nullptr;
    // Room first, so the old textures are gone before the new picture's pixels are made.
    cache_.makeRoomFor(static_cast<std::size_t>(size.width) * size.height * 4);
    const auto last = lastRasterized_.find(path);
    const bool likelyOpaque =
        last != lastRasterized_.end()
            ? last->second.opaque
            : static_cast<long>(size.width) * size.height >= kLikelyBackdropPixels;
    // Drawn straight into the texture's pixels (a software renderer's are the texture
    // itself), so a picture is held once while it is made.
    TexturePtr texture(SDL_CreateTexture(&renderer_,
                                         likelyOpaque ? kOpaqueFormat : kTranslucentFormat,
                                         SDL_TEXTUREACCESS_STREAMING, size.width, size.height));
    bool drawn = false;
    TexturePtr rightKind;  // for a wrong guess: a copy into a texture of the right kind
    if (texture) {
        const TextureLock lock(texture.get());
        const PixelView& pixels = lock.view();
        drawn = pixels.pixels && svg->rasterizeInto(pixels);
        if (drawn) pixels.mirror(mirror.horizontally, mirror.vertically);
        if (drawn && pixels.opaque() != likelyOpaque) {
            rightKind.reset(SDL_CreateTexture(&renderer_,
                                              likelyOpaque ? kTranslucentFormat : kOpaqueFormat,
                                              SDL_TEXTUREACCESS_STATIC, size.width, size.height));
            drawn = rightKind && SDL_UpdateTexture(rightKind.get(), nullptr, pixels.pixels,
                                                   pixels.stride * 4) == 0;
        }
    }
    if (rightKind) texture = std::move(rightKind);
    if (!drawn) {
        engine::log().error("Sprites: cannot rasterise \"" + path + "\" at " +
                            std::to_string(size.width) + "x" + std::to_string(size.height));
        documents_[path].reset();
        return nullptr;
    }
    makeSmoothAndBlended(texture.get());
    return texture;
}

}  // namespace backend
