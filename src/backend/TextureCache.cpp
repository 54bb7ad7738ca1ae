/*
 * Keeps textures in a list ordered by last use, with a hash index into it and a running byte
 * total. find and insert put an entry at the front and stamp it with the current frame; eviction
 * takes from the back. Whatever adds or removes an entry must update list, index and total
 * together.
 */
#include "backend/TextureCache.h"

namespace backend {

SDL_Texture* TextureCache::find(const TextureKeyView& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without moving it, so the index's iterator and key view stay
    // valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->lastUsed = frame_;
    return it->second->texture.get();
}

SDL_Texture* TextureCache::insert(const TextureKeyView& key, TexturePtr texture) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    if (const auto old = index_.find(key); old != index_.end()) {
        bytes_ -= old->second->bytes;
        const Recency::iterator entry = old->second;
        // The index goes first, since its key views the name inside the entry.
        index_.erase(old);
        entries_.erase(entry);
    }
    entries_.push_front({TextureKey(key), std::move(texture), bytes, frame_});
    // Keyed by the stored copy, as the caller's view may not last.
    index_.emplace(entries_.front().key.view(), entries_.begin());
    bytes_ += bytes;
    ++inserts_;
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

void TextureCache::clear() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

void TextureCache::makeRoomFor(std::size_t bytes) {
    // Sizes are unsigned: without the check, 150 bytes against a budget of 100 would wrap to a
    // huge limit.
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
    index_.erase(oldest.key.view());
    entries_.pop_back();
}

}  // namespace backend
