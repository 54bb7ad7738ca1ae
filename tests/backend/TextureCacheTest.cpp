#include <gtest/gtest.h>

#include <string>

#include "backend/TextureCache.h"

namespace {

// A software renderer to make textures with; no display needed.
struct TextureCacheTest : testing::Test {
    backend::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    backend::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};

    // 10x10 pixels: 400 bytes.
    backend::TexturePtr texture(int side = 10) {
        return backend::TexturePtr(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, side, side));
    }
};

TEST_F(TextureCacheTest, DropsTheLeastRecentlyUsedPastTheBudget) {
    backend::TextureCache cache(1000);
    SDL_Texture* a = cache.insert({"a"}, texture());
    cache.insert({"b"}, texture());
    EXPECT_EQ(cache.bytes(), 800u);
    EXPECT_EQ(cache.find({"a"}), a);  // a is now the most recent
    cache.insert({"c"}, texture());
    EXPECT_EQ(cache.find({"b"}), nullptr);
    EXPECT_EQ(cache.find({"a"}), a);
    EXPECT_NE(cache.find({"c"}), nullptr);
    EXPECT_EQ(cache.bytes(), 800u);
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextureCacheTest, ANewEntryStaysEvenAboveTheBudgetAndReplacesItsKey) {
    backend::TextureCache cache(1000);
    cache.insert({"small"}, texture());
    SDL_Texture* big = cache.insert({"big"}, texture(20));
    EXPECT_EQ(cache.find({"big"}), big);
    EXPECT_EQ(cache.find({"small"}), nullptr);
    EXPECT_EQ(cache.bytes(), 1600u);

    SDL_Texture* again = cache.insert({"big"}, texture());
    EXPECT_EQ(cache.find({"big"}), again);
    EXPECT_EQ(cache.bytes(), 400u) << "the replaced texture's bytes are given back";
}

TEST_F(TextureCacheTest, KeysOfOneNameDifferByTheirNumbers) {
    backend::TextureCache cache(1u << 20);
    SDL_Texture* small = cache.insert({"UI/coin", {10, 10, 0, 0}}, texture());
    SDL_Texture* mirrored = cache.insert({"UI/coin", {10, 10, 1, 0}}, texture());
    EXPECT_EQ(cache.size(), 2u);
    const std::string path = "UI/coin";  // another string of the same text finds them
    EXPECT_EQ(cache.find({path, {10, 10, 0, 0}}), small);
    EXPECT_EQ(cache.find({path, {10, 10, 1, 0}}), mirrored);
    EXPECT_EQ(cache.find({path, {10, 11, 0, 0}}), nullptr);
    EXPECT_EQ(cache.find({"UI/coins", {10, 10, 0, 0}}), nullptr);
}

}  // namespace
