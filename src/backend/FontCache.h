#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "backend/SdlHandles.h"

namespace backend {

// One font file opened at the pixel sizes and outline widths asked for. Keeps SDL_ttf
// initialised while it lives.
class FontCache {
public:
    // Past this many open sizes, trim() closes them all (sizes change with the window).
    static constexpr std::size_t kMaxOpenFonts = 48;

    explicit FontCache(std::optional<std::filesystem::path> file);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The font at `pixelSize` drawing glyph outlines `outline` pixels wide (0: plain
    // glyphs); nullptr without a usable font file (logged once).
    // Stays valid until the next trim().
    TTF_Font* font(int pixelSize, int outline);
    // Between frames: keeps the number of open fonts bounded.
    void trim();

private:
    std::optional<std::filesystem::path> file_;
    bool initialised_;
    bool reported_ = false;
    std::map<std::pair<int, int>, FontPtr> fonts_;
};

}  // namespace backend
