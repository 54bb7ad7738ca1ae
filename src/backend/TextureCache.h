#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

#include "backend/SdlHandles.h"
#include "backend/TextureKey.h"

namespace backend {

// Textures by key, kept within a byte budget by dropping the least recently used.
class TextureCache {
public:
    explicit TextureCache(std::size_t byteBudget) : byteBudget_(byteBudget) {}

    // The texture stored under `key`, now the most recently used; nullptr if absent.
    SDL_Texture* find(const TextureKeyView& key);
    // Stores `texture` (4 bytes a pixel) and evicts older entries past the budget; the
    // new entry itself always stays, however large.
    SDL_Texture* insert(const TextureKeyView& key, TexturePtr texture);

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        TextureKey key;
        TexturePtr texture;
        std::size_t bytes;
    };
    using Recency = std::list<Entry>;  // most recent first

    void evictBeyondBudget();

    std::size_t byteBudget_;
    std::size_t bytes_ = 0;
    Recency entries_;
    // Keyed by views of the entries' own keys: list nodes never move.
    std::unordered_map<TextureKeyView, Recency::iterator, TextureKeyHash> index_;
};

}  // namespace backend
