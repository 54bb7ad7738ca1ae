#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <utility>
#include <vector>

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
    // From the file's bytes, read once: FreeType would otherwise read the file a few bytes
    // at a time for every glyph of every size.
    TTF_Font* open(int pixelSize);

    std::optional<std::filesystem::path> file_;
    std::vector<char> bytes_;  // before the fonts that read from it
    bool initialised_;
    bool reported_ = false;
    std::map<std::pair<int, int>, FontPtr> fonts_;
};

}  // namespace backend
