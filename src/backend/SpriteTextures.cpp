#include "backend/SpriteTextures.h"

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"

namespace backend {
namespace {

// Opaque pictures have no alpha channel: an unblended copy onto the software renderer's
// surface, which has the same layout, is a plain copy of the rows.
constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_RGB888;
constexpr Uint32 kTranslucentFormat = SDL_PIXELFORMAT_ARGB8888;

// Tints are rounded to multiples of this in each channel.
constexpr int kTintStep = 4;

// Fewer opaque rows than this are not worth two more copies.
constexpr int kLeastOpaqueRows = 16;

}  // namespace

TexturePtr uploadTexture(SDL_Renderer& renderer, const RgbaImage& image) {
    const bool opaque = image.opaque();
    TexturePtr texture(SDL_CreateTexture(&renderer, opaque ? kOpaqueFormat : kTranslucentFormat,
                                         SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    if (!opaque) {
        // Kept in the texture's user data as the numbers themselves (sides are below 2^16),
        // so there is nothing to free.
        const auto [first, last] = image.opaqueRows();
        if (last - first >= kLeastOpaqueRows) {
            const auto packed =
                static_cast<std::uintptr_t>(first) << 16 | static_cast<std::uintptr_t>(last);
            SDL_SetTextureUserData(texture.get(), reinterpret_cast<void*>(packed));
        }
    }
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

SpriteTextures::SpriteTextures(SDL_Renderer& renderer, AssetRoot root, std::size_t byteBudget)
    : renderer_(renderer), root_(std::move(root)), cache_(byteBudget) {}

void SpriteTextures::beginFrame(long outputPixels) {
    rasterPixelsLeft_ = kRasterPixelsPerFrame;
    derivedPixelsLeft_ = kDerivedPixelsPerFrame;
    if (outputPixels == outputPixels_) return;
    outputPixels_ = outputPixels;
    constexpr double kFullHd = 1920.0 * 1080.0;
    derived_ =
        TextureCache(static_cast<std::size_t>(static_cast<double>(kDerivedRasterBytesAtFullHd) *
                                              static_cast<double>(outputPixels) / kFullHd));
    uprightImages_.clear();
    uprightBytes_ = 0;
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
    if (rasterPixelsLeft_ <= 0 && last != lastRasterized_.end()) {
        if (SDL_Texture* standIn = cache_.find(keyFor(path, last->second, mirror))) return standIn;
    }
    const SvgRasterizer* svg = document(path);
    if (!svg) return nullptr;
    RgbaImage image = svg->rasterize(width, height);
    image.mirror(mirror.horizontally, mirror.vertically);
    TexturePtr texture = image.pixels.empty() ? nullptr : uploadTexture(renderer_, image);
    if (!texture) {
        engine::log().error("Sprites: cannot rasterise \"" + path + "\" at " +
                            std::to_string(width) + "x" + std::to_string(height));
        documents_[path].reset();
        return nullptr;
    }
    rasterPixelsLeft_ -= static_cast<long>(width) * height;
    lastRasterized_[path] = {width, height};
    return cache_.insert(keyFor(path, {width, height}, mirror), std::move(texture));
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
    if (uprightBytes_ + bytes > kUprightImageBytes) {
        uprightImages_.clear();
        uprightBytes_ = 0;
    }
    uprightBytes_ += bytes;
    return &uprightImages_.emplace(key, std::move(image)).first->second;
}

}  // namespace backend
