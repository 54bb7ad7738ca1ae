#include "backend/TextureCache.h"

namespace backend {

SDL_Texture* TextureCache::find(std::string_view key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->lastUsed = frame_;
    return it->second->texture.get();
}

SDL_Texture* TextureCache::insert(std::string key, TexturePtr texture) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    if (const auto old = index_.find(key); old != index_.end()) {
        bytes_ -= old->second->bytes;
        entries_.erase(old->second);
        index_.erase(old);
    }
    entries_.push_front({key, std::move(texture), bytes, frame_});
    index_.emplace(std::move(key), entries_.begin());
    bytes_ += bytes;
    evictBeyondBudget();
    return entries_.front().texture.get();
}

void TextureCache::setBudget(std::size_t byteBudget) {
    byteBudget_ = byteBudget;
    evictBeyondBudget();
}

void TextureCache::dropUnusedSince(std::uint64_t frame) {
    // Most recent first, so the stale entries are all at the back.
    while (!entries_.empty() && entries_.back().lastUsed < frame) dropOldest();
}

void TextureCache::makeRoomFor(std::size_t bytes) {
    evictUntil(byteBudget_ > bytes ? byteBudget_ - bytes : 0);
}

void TextureCache::evictBeyondBudget() {
    evictUntil(byteBudget_);
}

// What the frame in hand uses stays: evicting it would only rasterise it again next frame.
void TextureCache::evictUntil(std::size_t bytes) {
    while (bytes_ > bytes && !entries_.empty() && entries_.back().lastUsed < frame_) dropOldest();
}

void TextureCache::dropOldest() {
    const Entry& oldest = entries_.back();
    bytes_ -= oldest.bytes;
    index_.erase(oldest.key);
    entries_.pop_back();
}

}  // namespace backend
