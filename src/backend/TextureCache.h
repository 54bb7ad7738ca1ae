#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "backend/SdlHandles.h"
#include "backend/TextureKey.h"

namespace backend {

// Textures by key, kept within a byte budget by dropping the least recently used, but never
// one the frame in hand has used: a frame showing more than the budget goes over it until the
// next. Each entry remembers the last frame it was used in, so what the screen no longer
// shows can be let go.
class TextureCache {
public:
    explicit TextureCache(std::size_t byteBudget) : byteBudget_(byteBudget) {}

    // Starts the next frame: what is found or stored from now on counts as used in it.
    void beginFrame() { ++frame_; }
    std::uint64_t frame() const { return frame_; }

    // The texture stored under `key`, now the most recently used; nullptr if absent.
    SDL_Texture* find(const TextureKeyView& key);
    // Stores `texture` (4 bytes a pixel) and evicts entries of earlier frames past the budget.
    SDL_Texture* insert(const TextureKeyView& key, TexturePtr texture);

    // Evicts the least recently used until `bytes` more fit the budget (or nothing is left).
    void makeRoomFor(std::size_t bytes);
    // A smaller budget evicts at once.
    void setBudget(std::size_t byteBudget);
    // Drops every entry not used in `frame` or since.
    void dropUnusedSince(std::uint64_t frame);
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }
    std::size_t budget() const { return byteBudget_; }
    // Textures stored since the cache was made: a steady frame stores none.
    std::uint64_t inserts() const { return inserts_; }

private:
    struct Entry {
        TextureKey key;
        TexturePtr texture;
        std::size_t bytes;
        std::uint64_t lastUsed;
    };
    using Recency = std::list<Entry>;  // most recent first

    void evictBeyondBudget();
    void evictUntil(std::size_t bytes);
    void dropOldest();

    std::size_t byteBudget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t inserts_ = 0;
    Recency entries_;
    // Keyed by views of the entries' own keys: list nodes never move.
    std::unordered_map<TextureKeyView, Recency::iterator, TextureKeyHash> index_;
};

}  // namespace backend
