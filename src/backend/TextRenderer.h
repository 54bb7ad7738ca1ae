#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "backend/FontCache.h"
#include "backend/Letterbox.h"
#include "backend/TextLayout.h"
#include "backend/TextureCache.h"
#include "engine/render/DrawList.h"

namespace backend {

// Labels drawn with SDL_ttf at the output's pixel size, outlined, aligned and wrapped in
// their box. Each distinct block of text is rendered to a texture once and reused. A text
// shown before at another size renders anew only a few times a frame; past that, the last
// size it was rendered at stands in, scaled, until a later frame renders the exact size: a
// popup opening grows all its labels every frame, and rendering them all anew each frame
// made frames of 40 ms and more.
class TextRenderer {
public:
    // Texts rendered again at a new size in a frame; the others stand in, scaled. A resize
    // or an opening popup would otherwise render every label again in one frame.
    static constexpr int kResizedBlocksPerFrame = 2;

    TextRenderer(SDL_Renderer& renderer, std::optional<std::filesystem::path> fontFile,
                 std::size_t byteBudget);

    void beginFrame() {
        fonts_.trim();
        cache_.beginFrame();
        resizedLeft_ = kResizedBlocksPerFrame;
    }
    void draw(const engine::TextDraw& text, const Letterbox& letterbox);
    // Where `text` would be drawn, its size fitted to its box: empty without the font.
    std::optional<PixelRect> placedBlock(const engine::TextDraw& text, const Letterbox& letterbox);

    // Drops the blocks not drawn in `frame` or since.
    void dropUnusedSince(std::uint64_t frame) {
        cache_.dropUnusedSince(frame);
        lastRendered_.clear();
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
    // A texture of the text and its scale to the size asked for (1 unless it stands in).
    struct Block {
        SDL_Texture* texture = nullptr;
        float scale = 1.0f;
    };
    Block block(const std::string& text, const Style& style);
    std::optional<Block> standIn(const std::string& text, const Style& style);
    TexturePtr renderBlock(const std::string& text, const Style& style);
    static TextureKeyView keyFor(const std::string& text, const Style& style);

    SDL_Renderer& renderer_;
    FontCache fonts_;
    TextureCache cache_;
    // The style each text was last rendered in; forgotten wholesale past kRememberedTexts.
    static constexpr std::size_t kRememberedTexts = 512;
    std::unordered_map<std::string, Style> lastRendered_;
    int resizedLeft_ = kResizedBlocksPerFrame;
};

}  // namespace backend
