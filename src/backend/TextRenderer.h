#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "backend/FontCache.h"
#include "backend/Letterbox.h"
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

    // Drops the blocks not drawn in `frame` or since.
    void dropUnusedSince(std::uint64_t frame) {
        cache_.dropUnusedSince(frame);
        lastStyles_.clear();
    }

    const TextureCache& cache() const { return cache_; }

private:
    // Everything that changes the pixels of a block, at output scale.
    struct Style {
        int pixelSize;
        int outline;
        int wrapWidth;  // 0: no wrapping
        engine::HAlign align;
        SDL_Color fill;
        SDL_Color outlineColor;
    };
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
