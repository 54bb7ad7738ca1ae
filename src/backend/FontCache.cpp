#include "backend/FontCache.h"

#include <string>

#include "engine/Log.h"

namespace backend {

FontCache::FontCache(std::optional<std::filesystem::path> file)
    : file_(std::move(file)), initialised_(TTF_Init() == 0) {}

FontCache::~FontCache() {
    fonts_.clear();
    if (initialised_) TTF_Quit();
}

TTF_Font* FontCache::font(int pixelSize, int outline) {
    const auto key = std::make_pair(pixelSize, outline);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    FontPtr opened(initialised_ && file_ ? TTF_OpenFont(file_->c_str(), pixelSize) : nullptr);
    if (!opened) {
        if (!reported_) {
            const std::string which = file_ ? file_->string() : std::string("(no font file found)");
            engine::log().error("Text: cannot open font " + which + ": " + TTF_GetError());
            reported_ = true;
        }
        return nullptr;
    }
    TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    TTF_SetFontOutline(opened.get(), outline);
    return fonts_.emplace(key, std::move(opened)).first->second.get();
}

void FontCache::trim() {
    if (fonts_.size() > kMaxOpenFonts) fonts_.clear();
}

}  // namespace backend
