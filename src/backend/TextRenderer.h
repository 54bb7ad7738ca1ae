#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "backend/FontCache.h"
#include "backend/Letterbox.h"
#include "backend/TextLayout.h"
#include "backend/StringMap.h"
#include "backend/TextureCache.h"
#include "engine/render/DrawList.h"

namespace backend {

// Labels drawn with SDL_ttf at the output's pixel size, outlined, aligned and wrapped in
// their box. Each distinct block of text is rendered to a texture once and reused.
class TextRenderer {
public:
    // Blocks rendered afresh in a frame while another size of the same text can stand in,
    // scaled: after a resize every label would otherwise be rendered again in one frame.
    static constexpr int kFreshBlocksPerFrame = 8;

    TextRenderer(SDL_Renderer& renderer, std::optional<std::filesystem::path> fontFile,
                 std::size_t byteBudget);

    void beginFrame() {
        fonts_.trim();
        cache_.beginFrame();
        freshBlocksLeft_ = kFreshBlocksPerFrame;
    }
    void draw(const engine::TextDraw& text, const Letterbox& letterbox);
    // Where `text` would be drawn, its size fitted to its box: empty without the font.
    std::optional<PixelRect> placedBlock(const engine::TextDraw& text, const Letterbox& letterbox);

    // Drops the blocks not drawn in `frame` or since.
    void dropUnusedSince(std::uint64_t frame) {
        cache_.dropUnusedSince(frame);
        lastStyles_.clear();
    }

    const TextureCache& cache() const { return cache_; }

private:
    // Everything that changes the pixels of a block, at output scale.
    struct Style {
        int pixelSize;  // the size asked for; smaller where the text must fit its box
        int outline;
        TextBox box;
        bool wrap;
        engine::HAlign align;
        SDL_Color fill;
        SDL_Color outlineColor;
    };
    static Style styleOf(const engine::TextDraw& text, const PixelRect& box, float scale);
    std::optional<TextBlock> fit(const std::string& text, const Style& style);
    struct Block {
        SDL_Texture* texture;
        float scale;  // how much larger to draw it: a stand-in of another size is scaled
    };
    Block block(const std::string& text, const Style& style);
    TexturePtr renderBlock(const std::string& text, const Style& style);
    static TextureKeyView keyFor(const std::string& text, const Style& style);

    SDL_Renderer& renderer_;
    FontCache fonts_;
    TextureCache cache_;
    int freshBlocksLeft_ = kFreshBlocksPerFrame;
    // The style each text was last rendered in, to find a stand-in by; forgotten when it
    // outgrows the cache (counters change their text every frame).
    StringMap<Style> lastStyles_;
};

}  // namespace backend
