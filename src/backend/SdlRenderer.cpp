#include "backend/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "backend/Overloaded.h"
#include "backend/RoundedRect.h"
#include "backend/SdlColor.h"

namespace backend {
namespace {

// Longest side a picture is rasterised at, unless the renderer allows less; anything larger
// is scaled up from this. A map world is 3840 canvas pixels wide: 5120 at 2560x1440.
constexpr int kMaxRasterSide = 8192;

// The placeholder's checker: magenta and a dark grey, so a missing picture stands out.
constexpr int kCheckerCells = 4;
constexpr std::uint32_t kCheckerMagenta = 0xFFFF00FF;
constexpr std::uint32_t kCheckerDark = 0xFF202020;

bool isWhite(SDL_Color c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

SDL_Rect toSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// The output pixels a quad can cover however it is turned: a turned box stays within the
// square of its diagonal about its centre.
PixelRect reachOf(const OutputQuad& quad) {
    const PixelRect& box = quad.box();
    if (quad.rotation() == 0.0f) return box;
    const int diagonal = static_cast<int>(std::ceil(std::hypot(box.w, box.h)));
    return {box.x - (diagonal - box.w) / 2 - 1, box.y - (diagonal - box.h) / 2 - 1, diagonal + 2,
            diagonal + 2};
}

int rasterSide(int shown, float uvSpan, int longest) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(shown) / uvSpan)), 1,
                      longest);
}

// The part from..to of a picture's side of `side` pixels, in its own (maybe mirrored) pixels.
std::pair<int, int> shownSpan(float from, float to, bool mirrored, int side) {
    const auto at = [side](float uv) {
        return static_cast<int>(std::lround(uv * static_cast<float>(side)));
    };
    return mirrored ? std::pair{at(1.0f - to), at(1.0f - from)} : std::pair{at(from), at(to)};
}

// The software renderer reports no limit.
int longestTextureSide(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0) return kMaxRasterSide;
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    return limit > 0 ? std::min(limit, kMaxRasterSide) : kMaxRasterSide;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, const AssetRoot& assets, Budgets budgets)
    : renderer_(renderer),
      sprites_(renderer, assets, budgets.leastSpriteBytes, std::move(budgets.raster)),
      text_(renderer, assets.fontFile(), budgets.textBytes),
      longestRasterSide_(longestTextureSide(renderer)),
      spriteScreens_(budgets.spriteScreens),
      leastSpriteBytes_(budgets.leastSpriteBytes) {}

void SdlRenderer::draw(const engine::DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    letterbox_ = Letterbox(width, height, list.viewport);
    sprites_.beginFrame(width, height);
    text_.beginFrame();
    followOutputSize(width, height);

    const auto paint = [&](const auto& visitor) {
        // Nothing spills out of the part of the output the scene shows.
        clips_.assign(1, letterbox_.shownRect());
        applyClip();
        for (const engine::DrawCommand& command : list.commands()) {
            const bool clipsOnly = std::holds_alternative<engine::ClipPush>(command) ||
                                   std::holds_alternative<engine::ClipPop>(command);
            if (clipsOnly || !clips_.back().empty()) std::visit(visitor, command);
        }
    };
    if (firstFrame_) {
        // Nothing can stand in for any picture of the first frame, which waits on them all:
        // they are rasterised together, on several threads, before it is drawn.
        firstFrame_ = false;
        sprites_.startGathering();
        paint(Overloaded{
            [&](const engine::SpriteDraw& s) { drawSprite(s); },
            [&](const engine::ClipPush& c) { pushClip(c); },
            [&](const engine::ClipPop&) { popClip(); },
            [](const auto&) {},
        });
        sprites_.rasteriseGathered();
    }

    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    if (!firstDrawHidesOutput(list, width, height)) {
        SDL_SetRenderDrawColor(&renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
        SDL_RenderClear(&renderer_);
    }
    paint(Overloaded{
        [&](const engine::SpriteDraw& s) { drawSprite(s); },
        [&](const engine::RectDraw& r) { drawRect(r); },
        [&](const engine::TextDraw& t) { text_.draw(t, letterbox_); },
        [&](const engine::ClipPush& c) { pushClip(c); },
        [&](const engine::ClipPop&) { popClip(); },
    });
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void SdlRenderer::followOutputSize(int width, int height) {
    const double screen = static_cast<double>(width) * height * 4;
    sprites_.setByteBudget(
        std::max(leastSpriteBytes_, static_cast<std::size_t>(spriteScreens_ * screen)));
    if (const auto since = settling_.observe(sprites_.cache().frame(), width, height)) {
        sprites_.dropTexturesUnusedSince(*since);
        text_.dropUnusedSince(*since);
    }
}

void SdlRenderer::releaseUnshown() {
    const std::uint64_t frame = sprites_.cache().frame();
    sprites_.releaseUnusedSince(frame);
    text_.dropUnusedSince(frame);
}

bool SdlRenderer::firstDrawHidesOutput(const engine::DrawList& list, int width, int height) {
    if (list.commands().empty()) return false;
    const auto* first = std::get_if<engine::SpriteDraw>(&list.commands().front());
    if (!first || !first->sprite || first->sprite->placeholder) return false;
    if (first->fill != engine::FillMethod::None || toSdlColor(first->color).a < 255) return false;
    if (first->uvMin != engine::Vec2{0, 0} || first->uvMax != engine::Vec2{1, 1}) return false;
    const PixelRect output{0, 0, width, height};
    const OutputQuad quad(first->place, letterbox_);
    if (!quad.upright() || sprites_.tiled(quad.box().w, quad.box().h) ||
        intersect(letterbox_.shownRect(), output) != output ||
        intersect(quad.box(), output) != output) {
        return false;
    }
    SDL_Texture* texture = spriteTexture(*first, quad, {});
    return texture && isOpaque(texture);
}

SDL_Texture* SdlRenderer::spriteTexture(const engine::SpriteDraw& s, const OutputQuad& quad,
                                        SpriteTextures::Mirror mirror) {
    const engine::Vec2 span = s.uvMax - s.uvMin;
    // The whole picture at the scale this part of it is shown at.
    return sprites_.texture(s.sprite->path, rasterSide(quad.box().w, span.x, longestRasterSide_),
                            rasterSide(quad.box().h, span.y, longestRasterSide_), mirror);
}

void SdlRenderer::drawSprite(const engine::SpriteDraw& s) {
    if (!s.sprite || s.color.a <= 0.0f) return;
    if (s.fill != engine::FillMethod::None && s.fillAmount <= 0.0f) return;
    const OutputQuad quad(s.place, letterbox_);
    // Off screen or clipped away: not worth a texture (a map's other worlds are megabytes).
    if (quad.box().empty() || intersect(reachOf(quad), clips_.back()).empty()) return;
    const engine::Vec2 span = s.uvMax - s.uvMin;
    if (span.x <= 0.0f || span.y <= 0.0f) return;

    const bool filled = s.fill != engine::FillMethod::None;
    const bool whole = s.uvMin == engine::Vec2{0, 0} && s.uvMax == engine::Vec2{1, 1};
    // A whole picture turned is rasterised turned, at its turn rounded to a fine step; one
    // that rounds to no turn at all is drawn upright.
    std::optional<QuantisedTurn> turn;
    if (quad.rotation() != 0.0f && !filled && whole && !s.sprite->placeholder)
        turn = quad.quantisedTurn();
    const bool turned = quad.rotation() != 0.0f && !(turn && turn->steps == 0);
    if (turned && turn && drawTurnedRaster(s, quad, *turn)) return;

    const SDL_Color color = toSdlColor(s.color);
    if (!turned && !filled && !s.sprite->placeholder) {
        // A part of a large picture (a strip mirrored past the canvas) comes from its tiles
        // too: made whole, it would take the budget of the tiles on the screen.
        const SpriteTextures::Mirror mirror{quad.flipX(), quad.flipY()};
        const PixelRect& box = quad.box();
        const int width = rasterSide(box.w, span.x, longestRasterSide_);
        const int height = rasterSide(box.h, span.y, longestRasterSide_);
        if (sprites_.tiled(width, height)) {
            const int x0 = shownSpan(s.uvMin.x, s.uvMax.x, mirror.horizontally, width).first;
            const int y0 = shownSpan(s.uvMin.y, s.uvMax.y, mirror.vertically, height).first;
            clips_.push_back(intersect(clips_.back(), box));
            applyClip();
            drawTiled(s.sprite->path, {box.x - x0, box.y - y0, width, height}, box, mirror, color);
            popClip();
            return;
        }
    }
    // Mirroring alone goes into the texture, so that the copy stays a plain one.
    SpriteTextures::Mirror baked{};
    SDL_Texture* texture = nullptr;
    if (!s.sprite->placeholder) {
        if (!turned && !filled) baked = {quad.flipX(), quad.flipY()};
        if (!turned && !filled && whole && !isWhite(color) &&
            drawTinted(s.sprite->path, quad, baked, color)) {
            return;
        }
        texture = spriteTexture(s, quad, baked);
    }
    if (!texture) {
        if (sprites_.gathering()) return;
        texture = placeholder();
        baked = {};
    }
    if (!texture) return;

    if (filled) {
        fillTriangles(s, triangles_);
        drawTriangles(texture, triangles_, quad, color);
        return;
    }
    // A turned copy has see-through corners, so only an upright one may skip blending.
    setModulation(texture, color, turned);
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const auto [x0, x1] = shownSpan(s.uvMin.x, s.uvMax.x, baked.horizontally, tw);
    const auto [y0, y1] = shownSpan(s.uvMin.y, s.uvMax.y, baked.vertically, th);
    const SDL_Rect source{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect destination = toSdl(quad.box());
    const bool flipX = quad.flipX() != baked.horizontally;
    const bool flipY = quad.flipY() != baked.vertically;
    if (!turned && !flipX && !flipY) {
        copyUpright(texture, whole ? nullptr : &source, destination, color);
    } else {
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(&renderer_, texture, whole ? nullptr : &source, &destination,
                         quad.rotation(), nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::copyUpright(SDL_Texture* texture, const SDL_Rect* source,
                              const SDL_Rect& destination, SDL_Color color) {
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (!source && tw == destination.w && th == destination.h && color.a == 255 &&
        !isOpaque(texture)) {
        copyInBands(texture, destination);
    } else {
        SDL_RenderCopy(&renderer_, texture, source, &destination);
    }
}

void SdlRenderer::drawTiled(const std::string& path, const PixelRect& box, const PixelRect& drawn,
                            SpriteTextures::Mirror mirror, SDL_Color color) {
    constexpr int kSide = SpriteTextures::kTileSide;
    // In the picture's own pixels: what the clip shows, and a tile's width around it within
    // the part drawn (a strip scrolls with its picture: no more of it comes on the screen).
    const PixelRect clip = intersect(box, clips_.back());
    const PixelRect shown{clip.x - box.x, clip.y - box.y, clip.w, clip.h};
    const PixelRect near = intersect(
        {shown.x - kSide, shown.y - kSide, shown.w + 2 * kSide, shown.h + 2 * kSide},
        intersect({drawn.x - box.x, drawn.y - box.y, drawn.w, drawn.h}, {0, 0, box.w, box.h}));
    const auto eachTile = [&](const auto& visit) {
        for (int row = near.y / kSide; row * kSide < near.y + near.h; ++row) {
            for (int column = near.x / kSide; column * kSide < near.x + near.w; ++column) {
                const PixelRect part = SpriteTextures::tileRect(box.w, box.h, column, row);
                visit(column, row, part, !intersect(part, shown).empty());
            }
        }
    };
    // The shown tiles first, so that making the ones ahead never leaves a shown one unmade.
    eachTile([&](int column, int row, const PixelRect& part, bool isShown) {
        if (!isShown) return;
        const SDL_Rect onto{box.x + part.x, box.y + part.y, part.w, part.h};
        if (SDL_Texture* tile = sprites_.tile(path, box.w, box.h, mirror, column, row, true)) {
            setModulation(tile, color, false);
            copyUpright(tile, nullptr, onto, color);
        } else if (SDL_Texture* preview = sprites_.preview(path, mirror)) {
            int pw = 0;
            int ph = 0;
            SDL_QueryTexture(preview, nullptr, nullptr, &pw, &ph);
            const auto scaled = [](int at, int from, int to) {
                return static_cast<int>(std::lround(static_cast<double>(at) * to / from));
            };
            const int x0 = scaled(part.x, box.w, pw);
            const int y0 = scaled(part.y, box.h, ph);
            const SDL_Rect source{x0, y0, std::max(1, scaled(part.x + part.w, box.w, pw) - x0),
                                  std::max(1, scaled(part.y + part.h, box.h, ph) - y0)};
            setModulation(preview, color, false);
            SDL_RenderCopy(&renderer_, preview, &source, &onto);
        }
    });
    eachTile([&](int column, int row, const PixelRect&, bool isShown) {
        if (!isShown) sprites_.tile(path, box.w, box.h, mirror, column, row, false);
    });
}

bool SdlRenderer::drawTurnedRaster(const engine::SpriteDraw& s, const OutputQuad& quad,
                                   const QuantisedTurn& turn) {
    if (std::max(turn.box.w, turn.box.h) > longestRasterSide_) return false;
    SDL_Texture* texture = sprites_.turnedTexture(s.sprite->path, quad.box().w, quad.box().h,
                                                  {quad.flipX(), quad.flipY()}, turn);
    if (!texture) return false;
    setModulation(texture, toSdlColor(s.color), true);
    const SDL_Rect destination = toSdl(turn.box);
    SDL_RenderCopy(&renderer_, texture, nullptr, &destination);
    return true;
}

bool SdlRenderer::drawTinted(const std::string& path, const OutputQuad& quad,
                             SpriteTextures::Mirror mirror, SDL_Color color) {
    SDL_Texture* texture = sprites_.tintedTexture(path, quad.box().w, quad.box().h, mirror, color);
    if (!texture) return false;
    setModulation(texture, {255, 255, 255, 255}, false);
    const SDL_Rect destination = toSdl(quad.box());
    SDL_RenderCopy(&renderer_, texture, nullptr, &destination);
    return true;
}

void SdlRenderer::copyInBands(SDL_Texture* texture, const SDL_Rect& destination) {
    const auto [first, last] = opaqueRows(texture);
    if (first == last) {
        SDL_RenderCopy(&renderer_, texture, nullptr, &destination);
        return;
    }
    const auto copyRows = [&](int from, int to, SDL_BlendMode blend) {
        if (from == to) return;
        const SDL_Rect rows{0, from, destination.w, to - from};
        const SDL_Rect onto{destination.x, destination.y + from, destination.w, to - from};
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderCopy(&renderer_, texture, &rows, &onto);
    };
    copyRows(0, first, SDL_BLENDMODE_BLEND);
    copyRows(first, last, SDL_BLENDMODE_NONE);
    copyRows(last, destination.h, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::setModulation(SDL_Texture* texture, SDL_Color color, bool seeThroughCorners) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const bool blend = !isOpaque(texture) || color.a < 255 || seeThroughCorners;
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void SdlRenderer::drawRect(const engine::RectDraw& rect) {
    if (rect.color.a <= 0.0f) return;
    const OutputQuad quad(rect.place, letterbox_);
    if (quad.box().empty()) return;
    const SDL_Color color = toSdlColor(rect.color);
    const float radius = rect.cornerRadius * letterbox_.scale();
    if (quad.rotation() == 0.0f) {
        drawUprightRoundedRect(quad, radius, color);
        return;
    }
    const engine::Vec2 size{static_cast<float>(quad.box().w), static_cast<float>(quad.box().h)};
    roundedRectTriangles(size, radius, triangles_);
    drawTriangles(nullptr, triangles_, quad, color);
}

// Plain fills, one for the middle and one for each row of the rounded top and bottom: in
// software a triangle costs many times a fill of the same pixels, and a popup's cards are
// mostly inside their corners. A pixel is inside when its centre is.
void SdlRenderer::drawUprightRoundedRect(const OutputQuad& quad, float radius, SDL_Color color) {
    const PixelRect& box = quad.box();
    const int r = std::min({static_cast<int>(std::lround(radius)), box.w / 2, box.h / 2});
    rows_.clear();
    rows_.push_back({box.x, box.y + r, box.w, box.h - 2 * r});
    for (int row = 0; row < r; ++row) {
        const double up = r - (row + 0.5);
        const double across = std::sqrt(static_cast<double>(r) * r - up * up);
        const int inset = static_cast<int>(std::ceil(r - across - 0.5));
        const int width = box.w - 2 * inset;
        if (width <= 0) continue;
        rows_.push_back({box.x + inset, box.y + row, width, 1});
        rows_.push_back({box.x + inset, box.y + box.h - 1 - row, width, 1});
    }
    SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRects(&renderer_, rows_.data(), static_cast<int>(rows_.size()));
}

void SdlRenderer::drawTriangles(SDL_Texture* texture, const std::vector<FillVertex>& triangles,
                                const OutputQuad& quad, SDL_Color color) {
    if (triangles.empty()) return;
    vertices_.clear();
    for (const FillVertex& v : triangles) {
        const engine::Vec2 p = quad.map(v.position);
        vertices_.push_back({{p.x, p.y}, color, {v.uv.x, v.uv.y}});
    }
    // The vertices carry the tint; the texture's own modulation must not add to it.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
}

void SdlRenderer::pushClip(const engine::ClipPush& clip) {
    clips_.push_back(intersect(clips_.back(), letterbox_.toOutputRect(clip.min, clip.max)));
    applyClip();
}

void SdlRenderer::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    const SDL_Rect clip = toSdl(clips_.back());
    SDL_RenderSetClipRect(&renderer_, &clip);
}

SDL_Texture* SdlRenderer::placeholder() {
    if (placeholder_) return placeholder_.get();
    RgbaImage checker{kCheckerCells, kCheckerCells, {}};
    for (int y = 0; y < kCheckerCells; ++y) {
        for (int x = 0; x < kCheckerCells; ++x)
            checker.pixels.push_back((x + y) % 2 ? kCheckerDark : kCheckerMagenta);
    }
    placeholder_ = uploadTexture(renderer_, checker);
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
    return placeholder_.get();
}

}  // namespace backend
