/*
 * Checks which textures the cache evicts and when, and how ResizeSettling picks the moment to drop
 * those left over from an old window size. Frames are the cache's clock: insert and find mark a
 * texture as used in the current frame, and beginFrame moves on, after which it may be evicted.
 * The tests count bytes against small budgets, so the order of the finds, inserts and frames in
 * them matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/ResizeSettling.h"
#include "backend/TextureCache.h"

namespace {

// A software renderer to make textures with; no display needed.
struct TextureCacheTest : testing::Test {
    // Declared before the renderer, which draws into it: members are destroyed in reverse order,
    // so the surface outlives the renderer.
    backend::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    backend::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};

    // 10x10 pixels: 400 bytes.
    backend::TexturePtr texture(int side = 10) {
        // Four bytes a pixel: a side of 20 makes 1600 bytes and a side of 5 makes 100.
        return backend::TexturePtr(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, side, side));
    }
};

TEST_F(TextureCacheTest, DropsTheLeastRecentlyUsedPastTheBudget) {
    // Room for two textures of 400 bytes, not three.
    backend::TextureCache cache(1000);
    SDL_Texture* a = cache.insert({"a"}, texture());
    // Moves to a new frame, since a texture used in the current one is not evicted.
    cache.beginFrame();
    cache.insert({"b"}, texture());
    cache.beginFrame();
    EXPECT_EQ(cache.bytes(), 800u);
    EXPECT_EQ(cache.find({"a"}), a);  // a is now the most recent
    // This would make 1200 bytes, so one must go, and b was used longest ago.
    cache.insert({"c"}, texture());
    EXPECT_EQ(cache.find({"b"}), nullptr);
    EXPECT_EQ(cache.find({"a"}), a);
    EXPECT_NE(cache.find({"c"}), nullptr);
    EXPECT_EQ(cache.bytes(), 800u);
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextureCacheTest, WhatTheFrameInHandUsesStaysAboveTheBudgetUntilTheNextFrame) {
    backend::TextureCache cache(1000);
    cache.insert({"old"}, texture());
    cache.beginFrame();
    // 400 + 1600 passes the budget, so "old" goes. "small" then brings the total to 2000, twice
    // the budget, but both belong to this frame.
    SDL_Texture* big = cache.insert({"big"}, texture(20));
    SDL_Texture* small = cache.insert({"small"}, texture());
    EXPECT_EQ(cache.find({"old"}), nullptr) << "an earlier frame's texture makes room";
    EXPECT_EQ(cache.find({"big"}), big);
    EXPECT_EQ(cache.find({"small"}), small) << "both are drawn in this frame";
    EXPECT_EQ(cache.bytes(), 2000u);

    cache.beginFrame();
    // Called for its side effect: it marks "small" as used in the new frame, which leaves "big" as
    // the one to evict.
    cache.find({"small"});
    cache.insert({"next"}, texture());
    EXPECT_EQ(cache.find({"big"}), nullptr) << "not drawn in this frame: over the budget, it goes";
    EXPECT_EQ(cache.bytes(), 800u);

    // Inserting under a key already present replaces its texture: 800 - 400 + 100 = 500.
    SDL_Texture* again = cache.insert({"small"}, texture(5));
    EXPECT_EQ(cache.find({"small"}), again);
    EXPECT_EQ(cache.bytes(), 500u) << "the replaced texture's bytes are given back";
}

TEST_F(TextureCacheTest, MakingRoomAndASmallerBudgetEvictBeforeAnythingNewIsMade) {
    backend::TextureCache cache(2000);
    cache.insert({"a"}, texture());
    cache.insert({"b"}, texture());
    cache.beginFrame();
    cache.find({"b"});
    // 800 held and 1500 to come pass 2000. Dropping a leaves 400 + 1500 = 1900, which fits, so b
    // stays.
    cache.makeRoomFor(1500);
    EXPECT_EQ(cache.find({"a"}), nullptr);
    EXPECT_NE(cache.find({"b"}), nullptr);

    // The find above used b in the current frame, so a new frame is needed before it can go.
    cache.beginFrame();
    // Takes effect at once, without waiting for an insert: 400 is over 300.
    cache.setBudget(300);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(TextureCacheTest, DropsWhatWasNotUsedSinceAFrame) {
    // A budget far above what is inserted, so nothing here goes for lack of room.
    backend::TextureCache cache(1u << 20);
    cache.insert({"shown before"}, texture());
    cache.insert({"shown throughout"}, texture());
    cache.beginFrame();
    const std::uint64_t since = cache.frame();
    cache.find({"shown throughout"});
    cache.insert({"new"}, texture());
    cache.beginFrame();
    // The bound is inclusive: both survivors were last used in the very frame numbered since.
    cache.dropUnusedSince(since);
    EXPECT_EQ(cache.find({"shown before"}), nullptr);
    EXPECT_NE(cache.find({"shown throughout"}), nullptr);
    EXPECT_NE(cache.find({"new"}), nullptr);
    EXPECT_EQ(cache.bytes(), 800u);
}

TEST(ResizeSettling, AfterASizeHoldsDropsWhatItsLastFramesDidNotUseOnce) {
    backend::ResizeSettling settling(10);
    std::uint64_t frame = 0;
    // Shows one size for a number of frames and returns what was reported, if anything. The frame
    // number runs on from call to call.
    const auto frames = [&](int count, int width, int height) {
        std::optional<std::uint64_t> said;
        for (int i = 0; i < count; ++i) {
            if (const auto since = settling.observe(++frame, width, height)) {
                EXPECT_FALSE(said) << "only once per change";
                said = since;
            }
        }
        return said;
    };
    EXPECT_EQ(frames(40, 1920, 1080), std::nullopt) << "the first size replaces nothing";
    // A storm: no size holds long enough.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(frames(3, 800 + i, 600), std::nullopt);
    // The first frame at the new size: 40 + 20 x 3 + 1 = 101, so the answer must lie from 102 to
    // 111.
    const std::uint64_t lastChange = frame + 1;
    const auto since = frames(40, 1280, 720);
    ASSERT_TRUE(since);
    EXPECT_GT(*since, lastChange) << "stand-ins drawn just after the change may go";
    EXPECT_LE(*since, lastChange + 10);
}

TEST_F(TextureCacheTest, KeysOfOneNameDifferByTheirNumbers) {
    backend::TextureCache cache(1u << 20);
    // The same name with other numbers is another entry, so the second insert replaces nothing.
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
