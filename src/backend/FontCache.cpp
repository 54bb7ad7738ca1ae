/*
 * Opens one font file at many sizes and outlines and keeps the opened fonts for reuse. font()
 * looks up the pair of size and outline and calls open() only on a miss; the file's bytes are
 * shared by all of them.
 */
#include "backend/FontCache.h"

#include <fstream>
#include <iterator>
#include <string>

#include "engine/Log.h"

namespace backend {

FontCache::FontCache(std::optional<std::filesystem::path> file)
    : file_(std::move(file)), initialised_(TTF_Init() == 0) {}

FontCache::~FontCache() {
    // Fonts must be closed before SDL_ttf shuts down; the map's own destructor would run too late.
    fonts_.clear();
    if (initialised_) TTF_Quit();
}

TTF_Font* FontCache::font(int pixelSize, int outline) {
    const auto key = std::make_pair(pixelSize, outline);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FontPtr opened(open(pixelSize));
    if (!opened) {
        if (!reported_) {
            const std::string which = file_ ? file_->string() : std::string("(no font file found)");
            engine::log().error("Text: cannot open font " + which + ": " + TTF_GetError());
            reported_ = true;
        }
        return nullptr;
    }
    TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    // The outline is a setting of the font itself, hence its place in the key.
    TTF_SetFontOutline(opened.get(), outline);
    return fonts_.emplace(key, std::move(opened)).first->second.get();
}

TTF_Font* FontCache::open(int pixelSize) {
    if (!initialised_ || !file_) return nullptr;
    if (bytes_.empty()) {
        std::ifstream in(*file_, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
        if (bytes_.empty()) {
            // TTF_GetError() reads SDL's error, so font() logs this text.
            SDL_SetError("cannot read the file");
            return nullptr;
        }
    }
    // SDL does not copy the bytes: bytes_ must stay unchanged while fonts are open.
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1,
                          pixelSize);
}

void FontCache::trim() {
    if (fonts_.size() > kMaxOpenFonts) fonts_.clear();
}

}  // namespace backend
