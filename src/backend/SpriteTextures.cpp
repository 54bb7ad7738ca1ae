#include "backend/SpriteTextures.h"

#include "engine/Log.h"

namespace backend {
namespace {

// Opaque pictures have no alpha channel: an unblended copy onto the software renderer's
// surface, which has the same layout, is a plain copy of the rows.
constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_RGB888;
constexpr Uint32 kTranslucentFormat = SDL_PIXELFORMAT_ARGB8888;

}  // namespace

TexturePtr uploadTexture(SDL_Renderer& renderer, const RgbaImage& image) {
    TexturePtr texture(SDL_CreateTexture(&renderer,
                                         image.opaque() ? kOpaqueFormat : kTranslucentFormat,
                                         SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

bool isOpaque(SDL_Texture* texture) {
    Uint32 format = 0;
    return SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
           format == kOpaqueFormat;
}

SpriteTextures::SpriteTextures(SDL_Renderer& renderer, AssetRoot root, std::size_t byteBudget)
    : renderer_(renderer), root_(std::move(root)), cache_(byteBudget) {}

TextureKeyView SpriteTextures::keyFor(const std::string& path, Size size, Mirror mirror) {
    return {path,
            {static_cast<std::uint32_t>(size.width), static_cast<std::uint32_t>(size.height),
             mirror.horizontally, mirror.vertically}};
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

}  // namespace backend
