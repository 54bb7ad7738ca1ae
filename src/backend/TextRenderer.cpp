#include "backend/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/OutputQuad.h"
#include "backend/SdlColor.h"
#include "backend/TextLayout.h"

namespace backend {
namespace {

// The colour at full strength, its alpha relative to `strongest` (applied as the
// texture's alpha, so a fading label keeps its texture).
SDL_Color relativeColor(const engine::Color& c, float strongest) {
    // Fill alpha 0.5 and outline alpha 0.25 become 1.0 and 0.5. Halving both in a fade leaves
    // these ratios, and so the cache key, essentially unchanged.
    return {unitToByte(c.r), unitToByte(c.g), unitToByte(c.b), unitToByte(c.a / strongest)};
}

// Offset of something `extent` long inside `room`, for start / centre / end alignment.
int alignedOffset(int room, int extent, int alignment) {
    // Text longer than its room gets a negative offset: 140 in 100 gives -20 centred and -40 at
    // the end, so it spills over evenly or at the start.
    return alignment == 0 ? 0 : alignment == 1 ? (room - extent) / 2 : room - extent;
}

// These codes also go into the cache key, where they have two bits.
int horizontal(engine::HAlign a) {
    return a == engine::HAlign::Left ? 0 : a == engine::HAlign::Centre ? 1 : 2;
}
int vertical(engine::VAlign a) {
    return a == engine::VAlign::Top ? 0 : a == engine::VAlign::Middle ? 1 : 2;
}

bool blitLine(TTF_Font* font, const std::string& line, SDL_Color color, SDL_Surface& target, int x,
              int y) {
    const SurfacePtr rendered(TTF_RenderUTF8_Blended(font, line.c_str(), color));
    if (!rendered) return false;
    // A local rectangle, since SDL writes the clipped area back into it.
    SDL_Rect at{x, y, rendered->w, rendered->h};
    SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_BLEND);
    return SDL_BlitSurface(rendered.get(), nullptr, &target, &at) == 0;
}

// How strong the label's strongest colour is: its texture's alpha.
float strongestOf(const engine::TextDraw& text) {
    // Without a width the outline is not drawn, so its alpha must not count.
    return std::max(text.color.a, text.outlineWidth > 0.0f ? text.outlineColor.a : 0.0f);
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer& renderer, std::optional<std::filesystem::path> fontFile,
                           std::size_t byteBudget)
    : renderer_(renderer), fonts_(std::move(fontFile)), cache_(byteBudget) {}

TextRenderer::Style TextRenderer::styleOf(const engine::TextDraw& text, const PixelRect& box,
                                          float scale) {
    // A thin outline never rounds away: 0.3 pixels still becomes 1, while 0 stays 0 and skips the
    // outline pass.
    const int outline = text.outlineWidth > 0.0f
                            ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * scale)))
                            : 0;
    const float strongest = strongestOf(text);
    return {std::max(1, static_cast<int>(std::lround(text.fontSize * scale))),
            outline,
            {box.w, box.h},
            text.wrap,
            text.hAlign,
            relativeColor(text.color, strongest),
            relativeColor(text.outlineColor, strongest)};
}

namespace {

// A block of `w` x `h` pixels aligned in `box` as the label asks.
PixelRect placeIn(const PixelRect& box, int w, int h, const engine::TextDraw& text) {
    return {box.x + alignedOffset(box.w, w, horizontal(text.hAlign)),
            box.y + alignedOffset(box.h, h, vertical(text.vAlign)), w, h};
}

}  // namespace

std::optional<PixelRect> TextRenderer::placedBlock(const engine::TextDraw& text,
                                                   const Letterbox& letterbox) {
    if (text.text.empty()) return std::nullopt;
    const OutputQuad quad(text.box, letterbox);
    const std::optional<TextBlock> laid =
        fit(text.text, styleOf(text, quad.box(), letterbox.scale()));
    if (!laid) return std::nullopt;
    return placeIn(quad.box(), laid->width, laid->height, text);
}

void TextRenderer::draw(const engine::TextDraw& text, const Letterbox& letterbox) {
    const float strongest = strongestOf(text);
    // Leaves before styleOf divides by the strongest alpha.
    if (text.text.empty() || strongest <= 0.0f) return;
    const OutputQuad quad(text.box, letterbox);
    const auto [texture, scale] = block(text.text, styleOf(text, quad.box(), letterbox.scale()));
    if (!texture) return;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    w = static_cast<int>(std::lround(static_cast<float>(w) * scale));
    h = static_cast<int>(std::lround(static_cast<float>(h) * scale));
    const PixelRect& box = quad.box();
    const PixelRect placed = placeIn(box, w, h, text);
    const SDL_Rect destination{placed.x, placed.y, w, h};
    // Set on each draw, because labels with different fades can share one cached texture.
    SDL_SetTextureAlphaMod(texture, unitToByte(strongest));
    if (quad.rotation() == 0.0f) {
        SDL_RenderCopy(&renderer_, texture, nullptr, &destination);
    } else {
        // Turn about the box's centre, not the text's.
        const SDL_Point pivot{box.w / 2 - (placed.x - box.x), box.h / 2 - (placed.y - box.y)};
        // The pivot counts from the destination's corner: in a box 200 wide, text 80 wide aligned
        // right starts at 120, so the pivot's x is 100 - 120 = -20.
        SDL_RenderCopyEx(&renderer_, texture, nullptr, &destination, quad.rotation(), &pivot,
                         SDL_FLIP_NONE);
    }
}

// Measures with the font without outline; fitBlock adds the outline's width itself.
std::optional<TextBlock> TextRenderer::fit(const std::string& text, const Style& style) {
    const FontAt fontAt = [this](int pixelSize) -> std::optional<FontMetrics> {
        TTF_Font* font = fonts_.font(pixelSize, 0);
        if (!font) return std::nullopt;
        return FontMetrics{[font](std::string_view run) {
                               int w = 0;
                               // SDL_ttf needs a terminated string, which a view does not promise,
                               // hence the copy.
                               TTF_SizeUTF8(font, std::string(run).c_str(), &w, nullptr);
                               return w;
                           },
                           TTF_FontLineSkip(font), TTF_FontHeight(font)};
    };
    return fitBlock(text, style.pixelSize, style.outline, style.box, style.wrap, fontAt);
}

// Every Style field must be part of the key, or labels that look different would share a texture.
// The fourth number packs three: height 40, wrapped and centred gives 40 * 8 + 4 + 1 = 325.
// Negative sides become 0, as both mean no limit. The key only views `text`, which must outlive
// it.
TextureKeyView TextRenderer::keyFor(const std::string& text, const Style& s) {
    const auto packed = [](SDL_Color c) {
        return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
               static_cast<std::uint32_t>(c.b) << 8 | static_cast<std::uint32_t>(c.a);
    };
    return {text,
            {static_cast<std::uint32_t>(s.pixelSize), static_cast<std::uint32_t>(s.outline),
             static_cast<std::uint32_t>(std::max(s.box.width, 0)),
             static_cast<std::uint32_t>(std::max(s.box.height, 0)) << 3 |
                 static_cast<std::uint32_t>(s.wrap) << 2 |
                 static_cast<std::uint32_t>(horizontal(s.align)),
             packed(s.fill), packed(s.outlineColor)}};
}

TextRenderer::Block TextRenderer::block(const std::string& text, const Style& style) {
    if (SDL_Texture* cached = cache_.find(keyFor(text, style))) return {cached};
    // Known text under a key that was not found: its size, box or colours changed. New text is
    // never held back by the allowance, having nothing to stand in for it.
    const bool resized = lastRendered_.contains(text);
    if (resized && resizedLeft_ <= 0) {
        if (const std::optional<Block> scaled = standIn(text, style)) return *scaled;
    }
    TexturePtr rendered = renderBlock(text, style);
    if (!rendered) return {};
    // Takes off 1 for a text rendered before and 0 for a new one, and only once rendering has
    // succeeded.
    resizedLeft_ -= resized;
    if (lastRendered_.size() >= kRememberedTexts) lastRendered_.clear();
    lastRendered_.insert_or_assign(text, style);
    return {cache_.insert(keyFor(text, style), std::move(rendered))};
}

// The text as last rendered, when it still looks the same but for its size.
std::optional<TextRenderer::Block> TextRenderer::standIn(const std::string& text,
                                                         const Style& style) {
    // at() throws for an unknown text, so call this only after checking that lastRendered_ holds
    // it.
    const Style& last = lastRendered_.at(text);
    const auto same = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    if (last.align != style.align || !same(last.fill, style.fill) ||
        !same(last.outlineColor, style.outlineColor))
        return std::nullopt;
    // The lookup also marks the old texture as used in this frame, which keeps it from eviction
    // while it stands in.
    SDL_Texture* texture = cache_.find(keyFor(text, last));
    if (!texture) return std::nullopt;
    // Asked for 30 and last rendered at 20, the texture is scaled by 1.5.
    return Block{texture, static_cast<float>(style.pixelSize) / static_cast<float>(last.pixelSize)};
}

TexturePtr TextRenderer::renderBlock(const std::string& text, const Style& style) {
    const std::optional<TextBlock> laid = fit(text, style);
    // No line has any width, so there is nothing to draw. As with the failures below, nothing is
    // cached and the next draw tries again.
    if (!laid || laid->width <= 2 * style.outline) return nullptr;
    TTF_Font* plain = fonts_.font(laid->pixelSize, 0);
    TTF_Font* outlined = style.outline > 0 ? fonts_.font(laid->pixelSize, style.outline) : nullptr;
    if (!plain || (style.outline > 0 && !outlined)) return nullptr;
    const std::vector<std::string>& lines = laid->lines;
    const std::vector<int>& widths = laid->lineWidths;
    // Lines align within the widest line, not the box; placeIn later aligns the whole block in the
    // box.
    const int inner = laid->width - 2 * style.outline;

    const int o = style.outline;
    const int lineSkip = TTF_FontLineSkip(plain);
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, laid->width, laid->height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    // Transparent pixels carry the colour that is blended over them first, so the glyphs'
    // soft edges do not darken.
    const SDL_Color base = o > 0 ? style.outlineColor : style.fill;
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, base.r, base.g, base.b, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // With inner width 100, a centred line of 60 and an outline of 2, x is 2 + 20 = 22.
        const int x = o + alignedOffset(inner, widths[i], horizontal(style.align));
        const int y = o + static_cast<int>(i) * lineSkip;
        // The outline pass lies under the fill pass, shifted by the outline width.
        if (o > 0 && !blitLine(outlined, lines[i], style.outlineColor, *surface, x - o, y - o))
            return nullptr;
        // One failed line discards the whole block, so partial text is never cached.
        if (!blitLine(plain, lines[i], style.fill, *surface, x, y)) return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace backend
