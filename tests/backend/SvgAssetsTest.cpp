/*
 * Checks the path from an SVG on disk to a sized sprite and to pixels. The fixture's tests write
 * small pictures into a scratch folder, then go through the loader, the rasterizer or the asset
 * folder lookup and compare sizes, single pixels and paths. The last test leaves the scratch
 * folder aside and opens every .svg under the asset folder that locate finds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

#include "ScratchFiles.h"
#include "backend/AssetRoot.h"
#include "backend/SpriteLoader.h"
#include "backend/SvgRasterizer.h"
#include "engine/Log.h"

namespace fs = std::filesystem;
using backend_test::svg;
using backend_test::writeFile;

namespace {

struct SvgAssetsTest : testing::Test {
    // Built anew with the fixture, so each test starts from an emptied folder that carries its own
    // name.
    fs::path root = backend_test::freshScratch("SvgAssets");
    // Clearing first means a message found in the log was written during the current test.
    void SetUp() override { engine::log().clear(); }
};

TEST_F(SvgAssetsTest, LoaderMapsResourcePathsToSvgFilesWithTheirNaturalSize) {
    writeFile(root / "Graphics/INGAME Top GUI/clock1.svg",
              svg(128, 144, "<rect width='128' height='144'/>"));
    // With no width or height on the root element, the size has to come from the viewBox, 300x190.
    writeFile(root / "UI/only_viewbox.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 300 190'><rect width='300' "
              "height='190'/></svg>");
    writeFile(root / "UI/broken.svg", "<svg this is not xml");
    const auto load = backend::makeSpriteLoader(backend::AssetRoot(root));

    // Resource paths are relative to the root and carry no extension; the loader adds .svg.
    const auto clock = load("Graphics/INGAME Top GUI/clock1");
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->path, "Graphics/INGAME Top GUI/clock1");
    EXPECT_EQ(clock->size, (engine::Vec2{128, 144}));
    EXPECT_FALSE(clock->placeholder);
    ASSERT_TRUE(load("UI/only_viewbox"));
    EXPECT_EQ(load("UI/only_viewbox")->size, (engine::Vec2{300, 190}));

    EXPECT_EQ(load("UI/missing"), nullptr);
    EXPECT_EQ(load("UI/broken"), nullptr);
    EXPECT_TRUE(engine::log().contains("broken.svg")) << "an unreadable file says which";
}

TEST_F(SvgAssetsTest, RasterisesStretchedToTheExactSizeWithStraightAlpha) {
    // Left half opaque red, right half blue at half opacity.
    writeFile(root / "half.svg",
              svg(40, 20,
                  "<rect width='20' height='20' fill='#FF0000'/>"
                  "<rect x='20' width='20' height='20' fill='#0000FF' fill-opacity='0.5'/>"));
    std::string error;
    const auto half = backend::SvgRasterizer::open(root / "half.svg", error);
    ASSERT_TRUE(half) << error;
    // 40x20 drawn at 100x30 scales x by 2.5 and y by 1.5, so the red half's 20 units end at pixel
    // 50 and column 49 is its last.
    const backend::RgbaImage image = half->rasterize(100, 30);
    ASSERT_EQ(image.width, 100);
    ASSERT_EQ(image.height, 30);
    EXPECT_EQ(image.at(10, 15), 0xFFFF0000u);
    EXPECT_EQ(image.at(49, 0), 0xFFFF0000u) << "stretched: the red half is 50 pixels wide";
    // Pixels read as 0xAARRGGBB. Half opacity is 127.5 of 255, hence 128 give or take 1, and the
    // blue channel must be the full 0xFF where a premultiplied pixel would hold about 0x80.
    const std::uint32_t blue = image.at(80, 15);
    EXPECT_NEAR(static_cast<int>(blue >> 24), 128, 1);
    EXPECT_EQ(blue & 0xFFFFFFu, 0x0000FFu) << "colour undone from premultiplied";
    EXPECT_TRUE(half->rasterize(0, 10).pixels.empty());
}

// Translucent groups (a shadow) and clipped parts (a rig's neck) too are mirrored as asked,
// a band of rows at a time.
TEST_F(SvgAssetsTest, RasterisesAPictureMirroredInBandsOfRows) {
    // The red block covers x 0 to 19 and y 0 to 9. Mirrored both ways in a 40x20 picture it moves
    // to x 20 to 39 and y 10 to 19.
    writeFile(root / "corner.svg",
              svg(40, 20,
                  "<clipPath id='c'><rect width='30' height='20'/></clipPath>"
                  "<g clip-path='url(#c)'><rect width='20' height='10' fill='#FF0000' "
                  "opacity='0.5'/></g>"));
    std::string error;
    const auto corner = backend::SvgRasterizer::open(root / "corner.svg", error);
    ASSERT_TRUE(corner) << error;
    backend::RgbaImage image{40, 20, std::vector<std::uint32_t>(40 * 20)};
    for (const int firstRow : {0, 12}) {
        // The first band is rows 0 to 11 and the second rows 12 to 19, each a view into the same
        // image. Mirroring is about the whole 40x20 picture, not the band, so the red block spans
        // both.
        const backend::PixelView rows{image.view().row(firstRow), 40, firstRow == 0 ? 12 : 8, 40};
        ASSERT_TRUE(corner->rasterizeBand({rows, firstRow, 40, 20, true, true}))
            << "rows from " << firstRow;
    }
    // Row 11 tests the first band and row 15 the second; (19,15) and (25,9) lie one pixel outside
    // the red block's left and top edges.
    for (const auto& [x, y, red] :
         {std::tuple{5, 5, false}, std::tuple{35, 15, true}, std::tuple{25, 11, true},
          std::tuple{19, 15, false}, std::tuple{25, 9, false}}) {
        const std::uint32_t pixel = image.at(x, y);
        EXPECT_EQ(red, pixel != 0u) << x << "," << y;
        if (red) {
            EXPECT_NEAR(static_cast<int>(pixel >> 24), 128, 1) << x << "," << y;
        }
    }
}

TEST_F(SvgAssetsTest, FindsTheAssetFolderAndItsFirstFont) {
    // Written out of order, with a text file that sorts before both fonts, so the answer must come
    // from sorting by name and keeping only fonts.
    writeFile(root / "fonts" / "b.ttf", "");
    writeFile(root / "fonts" / "a.ttf", "");
    writeFile(root / "fonts" / "0.txt", "");
    EXPECT_EQ(backend::AssetRoot(root).fontFile(), root / "fonts" / "a.ttf");
    if (fs::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")) {
        // A root without fonts falls back to a system font, which is checked only on machines that
        // have this one.
        EXPECT_EQ(backend::AssetRoot(root / "nowhere").fontFile()->filename(),
                  "DejaVuSans-Bold.ttf");
    }

    const char* before = std::getenv("BRASOVA_ASSETS");
    // Copied because the pointer from getenv may not survive the setenv and unsetenv calls below.
    const std::string saved = before ? before : "";
    setenv("BRASOVA_ASSETS", root.c_str(), 1);
    EXPECT_EQ(backend::AssetRoot::locate().directory(), root);
    unsetenv("BRASOVA_ASSETS");
    // With the variable gone, locate must still find an existing folder by itself.
    EXPECT_TRUE(fs::is_directory(backend::AssetRoot::locate().directory()))
        << "beside the program or the source's";
    // The checks above are EXPECTs, so a failed one still reaches this restore.
    if (before) setenv("BRASOVA_ASSETS", saved.c_str(), 1);
}

}  // namespace

namespace {

// Every picture the game ships opens and has a size: a file librsvg cannot read would show
// as a placeholder only when some screen first asks for it.
TEST(ShippedSvgAssets, EveryOneOpensWithANaturalSize) {
    const fs::path assets = backend::AssetRoot::locate().directory();
    int checked = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".svg") continue;
        std::string error;
        const std::optional<backend::SvgRasterizer> picture =
            backend::SvgRasterizer::open(entry.path(), error);
        ASSERT_TRUE(picture) << entry.path() << ": " << error;
        EXPECT_GT(picture->intrinsicSize().x, 0.0f) << entry.path();
        EXPECT_GT(picture->intrinsicSize().y, 0.0f) << entry.path();
        ++checked;
    }
    // Without this count, a folder holding no pictures would pass, since the loop would check
    // nothing.
    EXPECT_GT(checked, 100) << "the asset folder looks empty: " << assets;
}

}  // namespace
