#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace backend {

// What a cached texture is made from: a name (a sprite's resource path, a label's text) and
// the numbers that change its pixels (size, mirroring, style). Lookups pass a view, so that
// finding a texture drawn every frame builds no string.
struct TextureKeyView {
    using Numbers = std::array<std::uint32_t, 6>;

    TextureKeyView(std::string_view keyName, Numbers keyNumbers = {})
        : name(keyName), numbers(keyNumbers) {}

    std::string_view name;
    Numbers numbers;

    bool operator==(const TextureKeyView&) const = default;
};

struct TextureKeyHash {
    std::size_t operator()(const TextureKeyView& key) const {
        std::size_t hash = std::hash<std::string_view>{}(key.name);
        for (const std::uint32_t n : key.numbers)
            hash ^= n + 0x9e3779b97f4a7c15u + (hash << 6) + (hash >> 2);
        return hash;
    }
};

// The key as an entry stores it.
struct TextureKey {
    std::string name;
    TextureKeyView::Numbers numbers;

    explicit TextureKey(const TextureKeyView& view) : name(view.name), numbers(view.numbers) {}
    TextureKeyView view() const { return {name, numbers}; }
};

}  // namespace backend
