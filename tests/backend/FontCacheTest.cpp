/*
 * Checks that the font cache opens a font once for each size and outline, returns the same pointer
 * afterwards, and reports an unreadable file a single time. Both tests read the shared engine log,
 * so it is cleared before the part being counted.
 */
#include <gtest/gtest.h>

#include "ScratchFiles.h"
#include "backend/AssetRoot.h"
#include "backend/FontCache.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

struct FontCacheTest : testing::Test {
    // The log is shared by the whole process, so errors from earlier tests would otherwise be
    // counted here.
    void SetUp() override { engine::log().clear(); }
};

TEST_F(FontCacheTest, SizesAndOutlinesOfOneFileEachOpenOnceAndMeasureAsTheirSize) {
    const std::optional<fs::path> file = backend::AssetRoot::locate().fontFile();
    ASSERT_TRUE(file);
    backend::FontCache fonts(*file);
    TTF_Font* small = fonts.font(20, 0);
    TTF_Font* large = fonts.font(60, 0);
    TTF_Font* outlined = fonts.font(60, 3);
    ASSERT_TRUE(small && large && outlined);
    EXPECT_EQ(fonts.font(20, 0), small) << "opened once";
    EXPECT_NE(large, outlined);
    int smallWidth = 0;
    int largeWidth = 0;
    int outlinedWidth = 0;
    ASSERT_EQ(TTF_SizeUTF8(small, "Brasova", &smallWidth, nullptr), 0);
    ASSERT_EQ(TTF_SizeUTF8(large, "Brasova", &largeWidth, nullptr), 0);
    ASSERT_EQ(TTF_SizeUTF8(outlined, "Brasova", &outlinedWidth, nullptr), 0);
    // Going from size 20 to 60 should triple the width; a quarter of the small width is allowed
    // for rounding.
    EXPECT_NEAR(largeWidth, 3 * smallWidth, smallWidth / 4) << "the glyphs come at their size";
    EXPECT_GT(outlinedWidth, largeWidth) << "an outline widens the text";
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, ""), 0u);
}

TEST_F(FontCacheTest, AFileThatCannotBeReadIsReportedOnceWithItsPath) {
    const fs::path dir = backend_test::freshScratch("FontCache");
    // The missing file is never created; the other two are written just before use.
    for (const fs::path& file : {dir / "missing.ttf", dir / "empty.ttf", dir / "garbage.ttf"}) {
        if (file.filename() == "empty.ttf") backend_test::writeFile(file, "");
        if (file.filename() == "garbage.ttf") backend_test::writeFile(file, "not a font at all");
        engine::log().clear();
        backend::FontCache fonts(file);
        EXPECT_EQ(fonts.font(30, 0), nullptr) << file;
        // A different size and outline, so a report made per font rather than per file would be
        // counted twice.
        EXPECT_EQ(fonts.font(40, 2), nullptr) << file;
        EXPECT_EQ(engine::log().count(engine::LogLevel::Error, file.string()), 1u) << file;
    }
}

}  // namespace
