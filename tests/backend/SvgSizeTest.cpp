/*
 * Checks how a picture's size is taken from the text of its root svg tag, and when that is
 * refused. Table rows pass whole documents to svgSizeFromRoot, which gives nothing wherever the
 * root leaves doubt. The shipped pictures are then read with svgSizeOfFile and compared with what
 * SvgRasterizer parses. The last test goes through the sprite loader with a root that gives no
 * plain size, where the answer has to come from librsvg.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "ScratchFiles.h"
#include "backend/AssetRoot.h"
#include "backend/SpriteLoader.h"
#include "backend/SvgRasterizer.h"
#include "backend/SvgSize.h"

namespace fs = std::filesystem;

namespace {

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct RootCase {
    std::string name;
    std::string document;
    std::optional<engine::Vec2> size;  // nothing: left to librsvg
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RootCase.
void PrintTo(const RootCase& c, std::ostream* out) {
    *out << c.name;
}

class SvgSizeFromRoot : public testing::TestWithParam<RootCase> {};

TEST_P(SvgSizeFromRoot, ReadsOnlyWhatItIsSureOf) {
    const std::optional<engine::Vec2> size = backend::svgSizeFromRoot(GetParam().document);
    // Two empty optionals compare equal, so one check serves both the accepted and the refused
    // rows.
    EXPECT_EQ(size, GetParam().size);
}

constexpr std::string_view kNs = "xmlns=\"http://www.w3.org/2000/svg\"";

// The namespace comes first, so the attributes under test are not the first on the tag.
std::string root(std::string_view attributes) {
    return "<svg " + std::string(kNs) + " " + std::string(attributes) + "><rect/></svg>";
}

// In ViewBoxAlone the size is the third and fourth numbers, 300 and 190, split by spaces or a
// comma. A viewBox does not rescue a width or height that is present but unusable: Percentages,
// OnlyAWidth and ZeroSize all have one and still give nothing. AfterDeclarationAndComment hides a
// 1 by 1 root in a comment behind a byte order mark, and the real 40 by 20 root must win. A
// doctype is refused even before a plain root.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgSizeFromRoot,
    testing::Values(
        RootCase{"WidthAndHeight", root("width=\"120\" height=\"70\" viewBox=\"0 0 60 35\""),
                 engine::Vec2{120, 70}},
        RootCase{"PixelsAndSingleQuotes", root("width='12.5px' height='8px'"),
                 engine::Vec2{12.5f, 8}},
        RootCase{"ViewBoxAlone", root("viewBox=\"-10 0,300 190\""), engine::Vec2{300, 190}},
        RootCase{"AfterDeclarationAndComment",
                 "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n" +
                     root("width=\"40\" height=\"20\""),
                 engine::Vec2{40, 20}},
        RootCase{"OtherAttributesNamedLikeASize",
                 root("stroke-width=\"3\" data-height=\"9\" width=\"5\" height=\"6\""),
                 engine::Vec2{5, 6}},
        RootCase{"Percentages", root("width=\"100%\" height=\"100%\" viewBox=\"0 0 3 4\""),
                 std::nullopt},
        RootCase{"OtherUnits", root("width=\"10mm\" height=\"10mm\""), std::nullopt},
        RootCase{"OnlyAWidth", root("width=\"10\" viewBox=\"0 0 3 4\""), std::nullopt},
        RootCase{"ZeroSize", root("width=\"0\" height=\"10\" viewBox=\"0 0 3 4\""), std::nullopt},
        RootCase{"NoSizeAtAll", root(""), std::nullopt},
        RootCase{"ShortViewBox", root("viewBox=\"0 0 3\""), std::nullopt},
        RootCase{"Doctype",
                 "<!DOCTYPE svg [<!ENTITY w \"10\">]>" + root("width=\"1\" height=\"1\""),
                 std::nullopt},
        RootCase{"NotXml", "<svg this is not xml", std::nullopt},
        RootCase{"TagCutShort", "<svg width=\"10\" height=\"1", std::nullopt},
        RootCase{"NotAnSvg", "<html width=\"10\" height=\"10\">", std::nullopt}),
    [](const testing::TestParamInfo<RootCase>& c) { return c.param.name; });

// Every picture the game ships gives its size plainly on its root, so headless runs parse
// none, and that size is what librsvg would say.
TEST(ShippedSvgSizes, RootSizeIsLibrsvgsSize) {
    const fs::path assets = backend::AssetRoot::locate().directory();
    int read = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".svg") continue;
        const std::optional<engine::Vec2> fromRoot = backend::svgSizeOfFile(entry.path());
        EXPECT_TRUE(fromRoot) << entry.path() << ": no plain width and height on the root";
        // The check above does not end the test, so an empty size has to be skipped before it is
        // dereferenced below.
        if (!fromRoot) continue;
        std::string error;
        const auto parsed = backend::SvgRasterizer::open(entry.path(), error);
        ASSERT_TRUE(parsed) << entry.path() << ": " << error;
        // Compared without tolerance: both ways must give the very same numbers.
        EXPECT_EQ(*fromRoot, parsed->intrinsicSize()) << entry.path();
        ++read;
    }
    // Without this the test would pass on a folder with no pictures, having compared nothing.
    EXPECT_GT(read, 100) << "the asset folder looks empty: " << assets;
}

TEST(SpriteLoaderSizes, AskLibrsvgWhereTheRootIsNotPlain) {
    const fs::path dir = backend_test::freshScratch("SvgSize");
    // 10 mm at librsvg's 90 dpi: only librsvg knows, and the loader asks it.
    backend_test::writeFile(dir / "mm.svg", root("width=\"10mm\" height=\"20mm\""));
    // The loader is given the name without its folder or extension.
    const auto sprite = backend::makeSpriteLoader(backend::AssetRoot(dir))("mm");
    ASSERT_TRUE(sprite);
    // 10 mm / 25.4 x 90 = 35.43, and 20 mm gives 70.87.
    EXPECT_NEAR(sprite->size.x, 35.43f, 0.01f);
    EXPECT_NEAR(sprite->size.y, 70.87f, 0.01f);
}

}  // namespace
