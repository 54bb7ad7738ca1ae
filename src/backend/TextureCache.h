#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>

#include "backend/SdlHandles.h"
#include "backend/StringMap.h"

namespace backend {

// Textures by name, kept within a byte budget by dropping the least recently used.
class TextureCache {
public:
    explicit TextureCache(std::size_t byteBudget) : byteBudget_(byteBudget) {}

    // The texture stored under `key`, now the most recently used; nullptr if absent.
    SDL_Texture* find(std::string_view key);
    // Stores `texture` (4 bytes a pixel) and evicts older entries past the budget; the
    // new entry itself always stays, however large.
    SDL_Texture* insert(std::string key, TexturePtr texture);

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        TexturePtr texture;
        std::size_t bytes;
    };
    using Recency = std::list<Entry>;  // most recent first

    void evictBeyondBudget();

    std::size_t byteBudget_;
    std::size_t bytes_ = 0;
    Recency entries_;
    StringMap<Recency::iterator> index_;
};

}  // namespace backend
