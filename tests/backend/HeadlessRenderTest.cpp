// Draws small lists onto an offscreen target and reads the pixels back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "ScratchFiles.h"
#include "backend/HeadlessTarget.h"
#include "engine/Log.h"

namespace fs = std::filesystem;
using engine::Color;
using engine::FillMethod;
using engine::FillOrigin;
using engine::SpriteAsset;
using engine::Vec2;

namespace {

struct Rgb {
    int r;
    int g;
    int b;
};

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBackground{backend::SdlRenderer::kBarColor.r, backend::SdlRenderer::kBarColor.g,
                          backend::SdlRenderer::kBarColor.b};

class Pixels {
public:
    explicit Pixels(const backend::HeadlessTarget& t) : target_(t) {}
    Rgb at(int x, int y) const {
        const std::uint32_t p = target_.pixel(x, y);
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
    bool is(int x, int y, Rgb expected, int tolerance = 3) const {
        const Rgb c = at(x, y);
        return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
               std::abs(c.b - expected.b) <= tolerance;
    }

private:
    const backend::HeadlessTarget& target_;
};

::testing::AssertionResult colourAt(const Pixels& pixels, int x, int y, Rgb expected) {
    if (pixels.is(x, y, expected)) return ::testing::AssertionSuccess();
    const Rgb c = pixels.at(x, y);
    return ::testing::AssertionFailure()
           << "pixel (" << x << "," << y << ") is " << c.r << "," << c.g << "," << c.b
           << ", expected " << expected.r << "," << expected.g << "," << expected.b;
}

struct HeadlessRenderTest : testing::Test {
    fs::path root = backend_test::freshScratch("HeadlessRender");
    std::shared_ptr<const SpriteAsset> red = asset("Test/red", 100, 100, "#FF0000");
    std::shared_ptr<const SpriteAsset> white = asset("Test/white", 100, 100, "#FFFFFF");
    std::shared_ptr<const SpriteAsset> halves;
    engine::DrawList list;

    HeadlessRenderTest() {
        backend_test::writeFile(
            root / "Test/halves.svg",
            backend_test::svg(200, 100,
                              "<rect width='100' height='100' fill='#FF0000'/>"
                              "<rect x='100' width='100' height='100' fill='#0000FF'/>"));
        halves = std::make_shared<SpriteAsset>(SpriteAsset{"Test/halves", {200, 100}, false});
        // The shipped font when the source tree has one, else the system fallback.
        const fs::path shipped = fs::path(BRASOVA_SOURCE_ASSETS) / "fonts" / "Quicksand-Bold.ttf";
        if (fs::exists(shipped)) {
            fs::create_directories(root / "fonts");
            fs::copy_file(shipped, root / "fonts" / shipped.filename());
        }
        engine::log().clear();
    }

    std::shared_ptr<const SpriteAsset> asset(const std::string& path, int w, int h,
                                             const std::string& colour) {
        backend_test::writeFile(
            root / (path + ".svg"),
            backend_test::svg(w, h,
                              "<rect width='" + std::to_string(w) + "' height='" +
                                  std::to_string(h) + "' fill='" + colour + "'/>"));
        return std::make_shared<SpriteAsset>(
            SpriteAsset{path, {static_cast<float>(w), static_cast<float>(h)}, false});
    }

    // Red over blue, 100 x 200: shows which way up a picture came out.
    std::shared_ptr<const SpriteAsset> redOverBlue() {
        backend_test::writeFile(
            root / "Test/stack.svg",
            backend_test::svg(100, 200,
                              "<rect width='100' height='100' fill='#FF0000'/>"
                              "<rect y='100' width='100' height='100' fill='#0000FF'/>"));
        return std::make_shared<SpriteAsset>(SpriteAsset{"Test/stack", {100, 200}, false});
    }

    static engine::SpriteDraw sprite(std::shared_ptr<const SpriteAsset> a, Vec2 centre, Vec2 size) {
        engine::SpriteDraw d;
        d.sprite = std::move(a);
        d.place = {centre, size};
        return d;
    }
};

// Half the design size: one output pixel is two canvas pixels.
constexpr int kHalfWidth = 960;
constexpr int kHalfHeight = 540;

TEST_F(HeadlessRenderTest, SpritesAreDrawnAtTheirExactOutputSizeTintedFadedAndInPart) {
    list.add(sprite(red, {400, 400}, {200, 200}));  // output box (150,150)..(249,249)
    auto green = sprite(white, {1000, 400}, {200, 200});
    green.color = Color{0, 1, 0, 1};
    list.add(green);
    auto faded = sprite(red, {1400, 400}, {200, 200});
    faded.color = Color{1, 1, 1, 0.5f};
    list.add(faded);
    auto rightHalf = sprite(halves, {400, 800}, {100, 100});  // output box (175,375)..(224,424)
    rightHalf.uvMin = {0.5f, 0.0f};
    list.add(rightHalf);
    backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
    target.present(list);
    const Pixels px(target);

    for (const auto& [x, y] : {std::pair{150, 150}, {249, 249}, {150, 249}, {200, 200}})
        EXPECT_TRUE(colourAt(px, x, y, kRed));
    for (const auto& [x, y] : {std::pair{149, 200}, {250, 200}, {200, 149}, {200, 250}}) {
        EXPECT_TRUE(colourAt(px, x, y, kBackground)) << "nothing bleeds past the box";
    }
    EXPECT_TRUE(colourAt(px, 500, 200, kGreen));
    EXPECT_TRUE(colourAt(px, 176, 400, kBlue)) << "only the right half of the picture, unsqueezed";
    EXPECT_TRUE(colourAt(px, 223, 400, kBlue));
    EXPECT_TRUE(
        colourAt(px, 700, 200, {(255 + kBackground.r) / 2, kBackground.g / 2, kBackground.b / 2}));
}

// Small pictures fading (a smoke puff) are copied from tinted copies, mirrored as asked; a
// fade within a step of the last shares its copy.
TEST_F(HeadlessRenderTest, FadingSmallPicturesShowTheirTintMirroredAndShareNearTints) {
    backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
    const auto present = [&](float alpha) {
        list.clear();
        auto puff = sprite(halves, {400, 400}, {200, 100});  // output box (150,175)..(249,224)
        puff.place.flipX = true;
        puff.color = Color{1, 1, 1, alpha};
        list.add(puff);
        target.present(list);
        return target.painter().sprites().derivedCache().size();
    };
    EXPECT_EQ(present(0.5f), 1u);
    EXPECT_EQ(present(0.501f), 1u);
    const Pixels px(target);
    const auto half = [](Rgb c) {
        return Rgb{(c.r + kBackground.r) / 2, (c.g + kBackground.g) / 2, (c.b + kBackground.b) / 2};
    };
    EXPECT_TRUE(colourAt(px, 170, 200, half(kBlue))) << "mirrored: the blue half on the left";
    EXPECT_TRUE(colourAt(px, 230, 200, half(kRed)));
    EXPECT_EQ(present(0.25f), 2u);
}

TEST_F(HeadlessRenderTest, RadialQuarterFromTwelveShowsOnlyTheTopRightQuarter) {
    auto quarter = [&](Vec2 centre, const std::shared_ptr<const SpriteAsset>& a) {
        auto d = sprite(a, centre, {200, 200});
        d.fill = FillMethod::Radial360;
        d.fillOrigin = FillOrigin::Top;
        d.fillAmount = 0.25f;
        return d;
    };
    list.add(quarter({400, 400}, red));  // output centre (200, 200)
    auto blue = quarter({1000, 400}, white);
    blue.color = Color{0, 0, 1, 1};
    list.add(blue);  // output centre (500, 200)
    auto mirrored = quarter({400, 800}, red);
    mirrored.place.flipX = true;
    list.add(mirrored);  // output centre (200, 400)
    backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
    target.present(list);
    const Pixels px(target);

    EXPECT_TRUE(colourAt(px, 225, 175, kRed));
    EXPECT_TRUE(colourAt(px, 248, 152, kRed)) << "right up to the top-right corner";
    EXPECT_TRUE(colourAt(px, 175, 175, kBackground));
    EXPECT_TRUE(colourAt(px, 175, 225, kBackground));
    EXPECT_TRUE(colourAt(px, 225, 225, kBackground));
    EXPECT_TRUE(colourAt(px, 525, 175, kBlue)) << "a tinted fill takes the tint";
    EXPECT_TRUE(colourAt(px, 475, 175, kBackground));
    EXPECT_TRUE(colourAt(px, 175, 375, kRed)) << "a mirrored image mirrors its fill";
    EXPECT_TRUE(colourAt(px, 225, 375, kBackground));
}

TEST_F(HeadlessRenderTest, RotationTurnsClockwiseAndMirroringSwapsSides) {
    auto mirrored = sprite(halves, {400, 400}, {200, 100});  // output 100x50 at (200, 200)
    mirrored.place.flipX = true;
    list.add(mirrored);
    auto turned = sprite(halves, {1000, 400}, {200, 100});  // output centre (500, 200)
    turned.place.rotation = 90;
    list.add(turned);
    auto turnedFill = sprite(red, {400, 800}, {200, 200});  // output centre (200, 400)
    turnedFill.fill = FillMethod::Radial360;
    turnedFill.fillAmount = 0.25f;
    turnedFill.place.rotation = 90;
    list.add(turnedFill);
    backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
    target.present(list);
    const Pixels px(target);

    EXPECT_TRUE(colourAt(px, 170, 200, kBlue));
    EXPECT_TRUE(colourAt(px, 230, 200, kRed));
    // A quarter turn clockwise brings the left (red) half to the top.
    EXPECT_TRUE(colourAt(px, 500, 170, kRed));
    EXPECT_TRUE(colourAt(px, 500, 230, kBlue));
    EXPECT_TRUE(colourAt(px, 540, 200, kBackground)) << "now 50 pixels wide";
    // Fills turn with their image: the top-right quarter goes to the bottom right.
    EXPECT_TRUE(colourAt(px, 225, 425, kRed));
    EXPECT_TRUE(colourAt(px, 225, 375, kBackground));
}

// Whether a turned picture lands where the exact turn of its box would: red at every pixel
// a pixel or more inside the box, background at every pixel a pixel or more outside it.
::testing::AssertionResult coversTurnedBox(const Pixels& px, Vec2 centre, Vec2 size,
                                           float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const float reach = 0.5f * std::hypot(size.x, size.y) + 3.0f;
    int wrong = 0;
    std::string first;
    for (int y = static_cast<int>(centre.y - reach); y <= static_cast<int>(centre.y + reach); ++y) {
        for (int x = static_cast<int>(centre.x - reach); x <= static_cast<int>(centre.x + reach);
             ++x) {
            // The pixel's centre in the box's own axes, turned back.
            const float dx = static_cast<float>(x) + 0.5f - centre.x;
            const float dy = static_cast<float>(y) + 0.5f - centre.y;
            const float u = std::abs(dx * std::cos(radians) + dy * std::sin(radians));
            const float v = std::abs(-dx * std::sin(radians) + dy * std::cos(radians));
            const bool inside = u <= size.x * 0.5f - 1.0f && v <= size.y * 0.5f - 1.0f;
            const bool outside = u >= size.x * 0.5f + 1.0f || v >= size.y * 0.5f + 1.0f;
            const int red = px.at(x, y).r;
            if ((inside && red < 128) || (outside && red > 64)) {
                if (wrong++ == 0) {
                    first = "(" + std::to_string(x) + "," + std::to_string(y) + ") red " +
                            std::to_string(red) + (inside ? " inside" : " outside");
                }
            }
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels off, first " << first;
}

// Turned pictures are rasterised at their turn rounded to a fine step, yet land where the
// exact turn would.
TEST_F(HeadlessRenderTest, TurnedPicturesCoverTheirExactlyTurnedBoxWithinAPixel) {
    struct Case {
        Vec2 canvasSize;  // output pixels are half of it
        float degrees;
    };
    for (const Case& c : {Case{{484, 204}, 7.0f}, Case{{484, 204}, 30.0f}, Case{{484, 204}, -45.0f},
                          Case{{484, 204}, 123.4f}, Case{{120, 600}, 181.0f}}) {
        list.clear();
        auto turned = sprite(red, {960, 540}, c.canvasSize);
        turned.place.rotation = c.degrees;
        list.add(turned);
        backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
        target.present(list);
        EXPECT_TRUE(coversTurnedBox(Pixels(target), {480, 270}, c.canvasSize * 0.5f, c.degrees))
            << c.canvasSize.x << "x" << c.canvasSize.y << " at " << c.degrees << " degrees";
    }
}

TEST_F(HeadlessRenderTest, TurnsWithinAStepShareARasterAndATurnRoundingToNoneIsDrawnUpright) {
    backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
    const auto present = [&](float degrees) {
        list.clear();
        auto turned = sprite(red, {960, 540}, {300, 150});
        turned.place.rotation = degrees;
        list.add(turned);
        target.present(list);
        const backend::SpriteTextures& sprites = target.painter().sprites();
        return std::pair{sprites.derivedCache().size(), sprites.cache().size()};
    };
    using Rasters = std::pair<std::size_t, std::size_t>;  // turned, upright
    EXPECT_EQ(present(20.0f), Rasters(1, 0));
    EXPECT_EQ(present(20.01f), Rasters(1, 0)) << "a hundredth of a degree is within a step";
    EXPECT_EQ(present(21.0f), Rasters(2, 0));
    EXPECT_EQ(present(0.001f), Rasters(2, 1)) << "the upright picture";
    EXPECT_TRUE(colourAt(Pixels(target), 406, 234, kRed)) << "its top-left corner is square";
}

// Mirroring alone is rasterised into the texture; the part shown is still the part asked for.
TEST_F(HeadlessRenderTest, MirroredPartsShowThePartAskedForTheWayRoundAsked) {
    const auto stack = redOverBlue();
    struct Case {
        const char* name;
        engine::SpriteDraw draw;
        Rgb left;  // at output x 170 (top: y 170), and x 230 (bottom: y 230)
        Rgb right;
        bool acrossY;
    };
    auto leftPart = sprite(halves, {400, 400}, {100, 100});
    leftPart.uvMax = {0.5f, 1.0f};
    leftPart.place.flipX = true;
    auto sideways = sprite(halves, {400, 400}, {200, 100});
    sideways.place.flipX = true;
    sideways.place.flipY = true;
    auto upsideDown = sprite(stack, {400, 400}, {100, 200});
    upsideDown.place.flipY = true;
    auto topPart = sprite(stack, {400, 400}, {200, 100});
    topPart.uvMax = {1.0f, 0.5f};
    topPart.place.flipY = true;
    auto bothAndTurned = sprite(halves, {400, 400}, {200, 100});
    bothAndTurned.place.flipX = true;
    bothAndTurned.place.rotation = 180;
    for (const Case& c : {Case{"left half mirrored", leftPart, kRed, kRed, false},
                          Case{"mirrored both ways", sideways, kBlue, kRed, false},
                          Case{"upside down", upsideDown, kBlue, kRed, true},
                          Case{"top half upside down", topPart, kRed, kRed, true},
                          Case{"mirrored and half turned", bothAndTurned, kRed, kBlue, false}}) {
        list.clear();
        list.add(c.draw);
        backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
        target.present(list);
        const Pixels px(target);
        EXPECT_TRUE(c.acrossY ? colourAt(px, 200, 180, c.left) : colourAt(px, 180, 200, c.left))
            << c.name;
        EXPECT_TRUE(c.acrossY ? colourAt(px, 200, 220, c.right) : colourAt(px, 220, 200, c.right))
            << c.name;
    }
}

TEST_F(HeadlessRenderTest, MissingPicturesShowTheCheckerPlaceholderAndAreReportedOnce) {
    list.add(sprite(std::make_shared<SpriteAsset>(SpriteAsset{"Test/missing", {64, 64}, false}),
                    {200, 200}, {128, 128}));
    list.add(sprite(std::make_shared<SpriteAsset>(SpriteAsset{"", {64, 64}, true}), {600, 200},
                    {128, 128}));
    backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
    target.present(list);
    target.present(list);
    const Pixels px(target);

    // Output box (68, 68) 64 px wide: a 4x4 checker of 16-pixel cells, magenta first.
    constexpr Rgb kMagenta{255, 0, 255};
    constexpr Rgb kDark{32, 32, 32};
    EXPECT_TRUE(colourAt(px, 70, 70, kMagenta));
    EXPECT_TRUE(colourAt(px, 90, 70, kDark));
    EXPECT_TRUE(colourAt(px, 90, 90, kMagenta));
    EXPECT_TRUE(colourAt(px, 270, 70, kMagenta)) << "the catalogue's own placeholder";
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "Test/missing"), 1u);
}

TEST_F(HeadlessRenderTest, TheSurroundShowsWhatIsDrawnThereAndNestedClipsIntersect) {
    // 4:3 at a third of the design size: the canvas spans y 60..420.
    list.add(sprite(red, {960, 540}, {3000, 3000}));
    list.add(engine::ClipPush{{0, 0}, {960, 1080}});
    list.add(engine::ClipPush{{0, 0}, {1920, 540}});
    list.add(sprite(white, {960, 540}, {1920, 1080}));
    list.add(engine::ClipPop{});
    list.add(engine::ClipPop{});
    list.add(engine::RectDraw{{{1440, 810}, {600, 300}}, Color{0, 0, 1, 1}, 150});
    backend::HeadlessTarget target(backend::AssetRoot(root), 640, 480);
    target.present(list);
    const Pixels px(target);

    EXPECT_TRUE(colourAt(px, 320, 30, kRed)) << "above the canvas, the scene's backdrop";
    EXPECT_TRUE(colourAt(px, 320, 450, kRed));
    EXPECT_TRUE(colourAt(px, 160, 150, {255, 255, 255})) << "inside both clips";
    EXPECT_TRUE(colourAt(px, 480, 150, kRed));
    EXPECT_TRUE(colourAt(px, 160, 330, kRed));
    // The rounded rectangle after the clips: output (380..580, 280..380) with 50-pixel corners.
    EXPECT_TRUE(colourAt(px, 480, 330, kBlue));
    EXPECT_TRUE(colourAt(px, 382, 282, kRed)) << "its corner is cut";
}

// Drawn in parts (a fill for the middle and one for each row of its rounded ends), a see-through
// rounded rectangle still covers its inside once everywhere: no seam bare or blended twice.
TEST_F(HeadlessRenderTest, ASeeThroughRoundedRectangleCoversItsInsideEvenly) {
    constexpr int kLeft = 100, kTop = 80, kWidth = 700, kHeight = 400, kRadius = 60;
    list.add(engine::RectDraw{{{kLeft + kWidth / 2.0f, kTop + kHeight / 2.0f},
                               {static_cast<float>(kWidth), static_cast<float>(kHeight)}},
                              Color{1, 1, 1, 0.5f},
                              static_cast<float>(kRadius)});
    backend::HeadlessTarget target(backend::AssetRoot(root), 1920, 1080);
    target.present(list);
    const Pixels px(target);
    const Rgb half{(255 + kBackground.r) / 2, (255 + kBackground.g) / 2, (255 + kBackground.b) / 2};
    // How far a pixel's centre lies inside the shape (negative: outside).
    const auto inside = [&](int x, int y) {
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        const float nearestX =
            std::clamp(cx, float{kLeft + kRadius}, float{kLeft + kWidth - kRadius});
        const float nearestY =
            std::clamp(cy, float{kTop + kRadius}, float{kTop + kHeight - kRadius});
        return kRadius - std::hypot(cx - nearestX, cy - nearestY);
    };
    int wrong = 0;
    for (int y = kTop - 4; y < kTop + kHeight + 4; ++y) {
        for (int x = kLeft - 4; x < kLeft + kWidth + 4; ++x) {
            const float depth = inside(x, y);
            if (std::abs(depth) < 1.5f) continue;  // the edge's own pixels
            if (!px.is(x, y, depth > 0 ? half : kBackground, 2) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") " << (depth > 0 ? "in" : "out")
                              << "side has red " << px.at(x, y).r;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(HeadlessRenderTest, TheListsViewportTakesItsPartOfTheOutputAndTheRestIsBars) {
    list.add(sprite(red, {960, 540}, {3000, 3000}));
    list.viewport = {0.5f, 0.0f, 0.5f, 0.5f};  // the bottom-right quarter
    backend::HeadlessTarget target(backend::AssetRoot(root), 640, 360);
    target.present(list);
    const Pixels px(target);
    EXPECT_TRUE(colourAt(px, 480, 270, kRed));
    EXPECT_TRUE(colourAt(px, 160, 270, kBackground));
    EXPECT_TRUE(colourAt(px, 480, 90, kBackground));
}

// An opaque picture over the whole output stands in for the clear; anything less must not
// leave the last frame showing.
TEST_F(HeadlessRenderTest, AFrameShowsNothingOfTheLastUnlessItsFirstPictureHidesIt) {
    const auto backdrop = sprite(red, {960, 540}, {1920, 1080});
    auto smaller = sprite(white, {960, 540}, {960, 540});
    auto faded = backdrop;
    faded.color = Color{1, 1, 1, 0.5f};
    auto turned = backdrop;
    turned.place.rotation = 10;
    struct Case {
        const char* name;
        engine::SpriteDraw first;
        Rgb atTheCorner;
    };
    const Rgb halfRed{(255 + kBackground.r) / 2, kBackground.g / 2, kBackground.b / 2};
    for (const Case& c :
         {Case{"the backdrop again", backdrop, kRed},
          Case{"a smaller picture", smaller, kBackground}, Case{"a faded backdrop", faded, halfRed},
          Case{"a turned backdrop", turned, kBackground}}) {
        backend::HeadlessTarget target(backend::AssetRoot(root), 320, 180);
        list.clear();
        list.add(backdrop);
        target.present(list);
        list.clear();
        list.add(c.first);
        target.present(list);
        EXPECT_TRUE(colourAt(Pixels(target), 1, 1, c.atTheCorner)) << c.name;
    }
}

// A shelf-like picture: see-through rows above, opaque rows, half see-through rows below.
// Its opaque rows are copied unblended and the rest blended, with no row of either mixed up.
TEST_F(HeadlessRenderTest, PartlySeeThroughPicturesShowEveryRowAsDrawn) {
    backend_test::writeFile(root / "Test/shelf.svg",
                            backend_test::svg(100, 100,
                                              "<rect y='10' width='100' height='80' fill='#F00'/>"
                                              "<rect y='90' width='100' height='10' fill='#F00' "
                                              "opacity='0.5'/>"));
    const auto shelf = std::make_shared<SpriteAsset>(SpriteAsset{"Test/shelf", {100, 100}, false});
    list.add(sprite(white, {960, 540}, {1920, 1080}));
    list.add(sprite(shelf, {960, 540}, {100, 100}));  // rows 490 to 589
    backend::HeadlessTarget target(backend::AssetRoot(root), 1920, 1080);
    target.present(list);
    const Pixels px(target);
    const Rgb pink{255, 128, 128};
    for (const auto& [y, expected] :
         {std::pair{499, kWhite}, std::pair{500, kRed}, std::pair{579, kRed}, std::pair{580, pink},
          std::pair{589, pink}, std::pair{590, kWhite}}) {
        EXPECT_TRUE(colourAt(px, 960, y, expected)) << "row " << y;
    }

    // The rows to copy unblended are found in the pixels drawn straight into the texture.
    const backend::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    const backend::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    backend::SpriteTextures sprites(*renderer, backend::AssetRoot(root), 1u << 20);
    sprites.beginFrame(1920, 1080);
    SDL_Texture* texture = sprites.texture("Test/shelf", 100, 100, {});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(backend::opaqueRows(texture), std::pair(10, 90));
}

// A map world at 2560x1440 is wider than 4096 pixels and is still rasterised at its size:
// scaled up from less, the edge between the halves would blur.
TEST_F(HeadlessRenderTest, WidePicturesAreRasterisedAtTheirFullWidth) {
    list.add(sprite(halves, {960, 540}, {3840, 1080}));  // 5120 output pixels wide
    backend::HeadlessTarget target(backend::AssetRoot(root), 2560, 1440);
    target.present(list);
    const Pixels px(target);
    EXPECT_TRUE(colourAt(px, 1279, 700, kRed));
    EXPECT_TRUE(colourAt(px, 1280, 700, kBlue));
}

// The horizontal extent of pixels that differ from the canvas colour in a band of rows.
std::pair<int, int> inkColumns(const Pixels& px, int top, int bottom, int width) {
    int first = width;
    int last = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!px.is(x, y, kBackground, 20)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TEST_F(HeadlessRenderTest, LabelsHaveTheirOutlineAroundTheGlyphsAndFollowAlignment) {
    engine::TextDraw label;
    label.text = "HH";
    label.box = {{960, 540}, {1200, 400}};  // output x 180..780
    label.fontSize = 160;                   // 80 output pixels
    label.color = Color::white();
    label.outlineColor = Color{0, 0, 1, 1};
    list.add(label);
    backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
    target.present(list);
    const Pixels px(target);
    // Where the first glyph's left edge crosses the middle row, without an outline.
    int glyphEdge = -1;
    for (int x = 180; x < 780 && glyphEdge < 0; ++x) {
        if (px.is(x, 270, {255, 255, 255}, 60)) glyphEdge = x;
    }
    ASSERT_GE(glyphEdge, 0) << "no text drawn";

    list.clear();
    label.outlineWidth = 8;  // 4 output pixels
    list.add(label);
    target.present(list);
    EXPECT_TRUE(colourAt(px, glyphEdge + 2, 270, {255, 255, 255}))
        << "the fill lies over the outline";
    const Rgb outside = px.at(glyphEdge - 2, 270);
    EXPECT_GT(outside.b, 200);
    EXPECT_LT(outside.r, 40) << "outline colour just outside the glyph";
    EXPECT_TRUE(colourAt(px, glyphEdge - 8, 270, kBackground)) << "and only as wide as asked";

    const auto centred = inkColumns(px, 200, 340, kHalfWidth);
    EXPECT_NEAR((centred.first + centred.second) / 2, 480, 3);

    auto inkWhenAligned = [&](engine::HAlign align) {
        list.clear();
        label.hAlign = align;
        list.add(label);
        target.present(list);
        return inkColumns(px, 200, 340, kHalfWidth);
    };
    EXPECT_NEAR(inkWhenAligned(engine::HAlign::Left).first, 180, 8) << "starts at the box's left";
    EXPECT_NEAR(inkWhenAligned(engine::HAlign::Right).second, 779, 8) << "ends at the box's right";
}

TEST_F(HeadlessRenderTest, ALabelRendersOncePerContentAndFadesWithoutRenderingAgain) {
    engine::TextDraw label;
    label.text = "Score";
    label.box = {{960, 540}, {800, 300}};
    label.fontSize = 120;
    label.color = Color::white();
    label.outlineWidth = 6;
    list.add(label);
    backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
    target.present(list);
    target.present(list);
    EXPECT_EQ(target.painter().text().cache().size(), 1u);

    const Pixels px(target);
    int whiteX = -1;
    for (int x = 280; x < 680 && whiteX < 0; ++x) {
        if (px.is(x, 270, {255, 255, 255}, 2)) whiteX = x;
    }
    ASSERT_GE(whiteX, 0) << "no glyph across the middle row";

    list.clear();
    label.color.a = 0.5f;
    label.outlineColor.a = 0.5f;
    list.add(label);
    target.present(list);
    EXPECT_EQ(target.painter().text().cache().size(), 1u)
        << "a fade only changes the texture's alpha";
    EXPECT_TRUE(colourAt(
        px, whiteX, 270,
        {(255 + kBackground.r) / 2, (255 + kBackground.g) / 2, (255 + kBackground.b) / 2}));

    list.clear();
    label.text = "Score!";
    list.add(label);
    target.present(list);
    EXPECT_EQ(target.painter().text().cache().size(), 2u);
}

TEST_F(HeadlessRenderTest, TheFirstFrameRasterisesAtOnceExactlyThePicturesItDraws) {
    // Past the frame's allowance (full-HD pixels): every one is made all the same, for
    // nothing could stand in, and nothing that is not drawn.
    const auto stack = redOverBlue();
    list.add(sprite(red, {960, 540}, {1920, 1080}));
    list.add(sprite(halves, {400, 300}, {400, 200}));
    engine::SpriteDraw mirrored = sprite(stack, {1500, 540}, {100, 200});
    mirrored.place.flipY = true;
    list.add(mirrored);
    list.add(sprite(white, {3000, 540}, {100, 100}));  // off the canvas
    list.add(engine::ClipPush{{0, 0}, {10, 10}});
    list.add(sprite(stack, {900, 900}, {300, 600}));  // clipped away
    list.add(engine::ClipPop{});
    auto turned = sprite(white, {960, 900}, {200, 100});
    turned.place.rotation = 30.0f;
    list.add(turned);
    list.add(sprite(std::make_shared<SpriteAsset>(SpriteAsset{"Test/missing", {64, 64}, false}),
                    {200, 900}, {64, 64}));
    backend::HeadlessTarget target(backend::AssetRoot(root), 1920, 1080);
    target.present(list);

    const backend::SpriteTextures& sprites = target.painter().sprites();
    EXPECT_EQ(sprites.cache().size(), 3u) << "the backdrop, the halves and the mirrored stack";
    EXPECT_EQ(sprites.derivedCache().size(), 1u) << "the turned one, without its upright";
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "Test/missing"), 1u);
    const Pixels px(target);
    EXPECT_TRUE(colourAt(px, 960, 100, kRed));
    EXPECT_TRUE(colourAt(px, 250, 300, kRed));
    EXPECT_TRUE(colourAt(px, 550, 300, kBlue));
    EXPECT_TRUE(colourAt(px, 1500, 480, kBlue)) << "mirrored upside down";
    EXPECT_TRUE(colourAt(px, 1500, 600, kRed));
    EXPECT_TRUE(colourAt(px, 960, 900, kWhite));

    target.present(list);
    EXPECT_EQ(sprites.cache().size(), 3u) << "and drawn from the cache after";
    EXPECT_EQ(engine::log().count(engine::LogLevel::Error, "Test/missing"), 1u);
}

// A popup opening grows its labels every frame: only a few render anew in a frame, the others
// show their last size scaled meanwhile, and all reach their exact size in later frames.
TEST_F(HeadlessRenderTest, LabelsShownBeforeRenderAnewAFewAFrameAndStandInScaledMeanwhile) {
    constexpr int kLabels = backend::TextRenderer::kResizedBlocksPerFrame + 2;
    const auto labelsAt = [&](float fontSize) {
        list.clear();
        for (int i = 0; i < kLabels; ++i) {
            engine::TextDraw label;
            label.text = "Coins " + std::to_string(i);
            label.box = {{960, 150.0f + 250.0f * static_cast<float>(i)}, {1600, 240}};
            label.fontSize = fontSize;
            label.color = Color::white();
            list.add(label);
        }
    };
    backend::HeadlessTarget target(backend::AssetRoot(root), 1920, 1080);
    const auto& blocks = target.painter().text().cache();
    labelsAt(60);
    target.present(list);
    ASSERT_EQ(blocks.size(), std::size_t{kLabels}) << "first shown: each renders at once";

    labelsAt(120);
    target.present(list);
    EXPECT_EQ(blocks.size(), std::size_t{kLabels + backend::TextRenderer::kResizedBlocksPerFrame});
    // The last label stands in at its old size, scaled: white as wide as the exact size's.
    const Pixels px(target);
    const auto whiteAcross = [&](int y) {
        int count = 0;
        for (int x = 0; x < 1920; ++x) count += px.is(x, y, {255, 255, 255}, 60);
        return count;
    };
    const int rowOfLast = 150 + 250 * (kLabels - 1);
    const int scaledWhite = whiteAcross(rowOfLast);
    EXPECT_GT(scaledWhite, 0) << "the stand-in is drawn";

    target.present(list);
    EXPECT_EQ(blocks.size(), std::size_t{2 * kLabels}) << "the rest follow in the next frame";
    const int exactWhite = whiteAcross(rowOfLast);
    EXPECT_NEAR(scaledWhite, exactWhite, exactWhite / 4) << "drawn at the size asked for";
    target.present(list);
    EXPECT_EQ(blocks.size(), std::size_t{2 * kLabels});
}

TEST_F(HeadlessRenderTest, SizesBeyondAFramesRasterAllowanceFollowInTheNextFrame) {
    // Full-HD pixels: 1.5 million, then the next half made in bands; the third size waits.
    list.add(sprite(red, {960, 540}, {1500, 1000}));
    list.add(sprite(red, {960, 540}, {1000, 800}));
    list.add(sprite(red, {960, 540}, {900, 700}));
    backend::HeadlessTarget target(backend::AssetRoot(root), 1920, 1080);
    target.present(engine::DrawList{});  // the very first frame makes all it draws at once
    target.present(list);
    EXPECT_EQ(target.painter().sprites().cache().size(), 1u);
    EXPECT_TRUE(colourAt(Pixels(target), 960, 540, kRed)) << "a stand-in is drawn meanwhile";
    target.present(list);
    EXPECT_EQ(target.painter().sprites().cache().size(), 3u);
    target.present(list);
    EXPECT_EQ(target.painter().sprites().cache().size(), 3u);
}

// 100 000 pixels a frame: a larger fresh size is made a band of rows a frame while an old
// size stands in.
backend::SdlRenderer::Budgets bandsOfAHundredThousandPixels() {
    backend::SdlRenderer::Budgets budgets;
    budgets.raster = std::make_unique<backend::PixelRasterBudget>(100'000);
    return budgets;
}

TEST_F(HeadlessRenderTest, AScaledStandInGivesWayToTheExactSizeMadeInBandsWithinTheBudget) {
    const auto stack = redOverBlue();
    backend::HeadlessTarget target(backend::AssetRoot(root), 1920, 1080,
                                   bandsOfAHundredThousandPixels());
    engine::SpriteDraw upsideDown = sprite(stack, {960, 540}, {200, 400});
    upsideDown.place.flipY = true;
    list.add(upsideDown);
    target.present(list);
    ASSERT_EQ(target.painter().sprites().cache().size(), 1u);

    // Twice the size: 320 000 pixels, in a frame whose budget another picture dents first.
    list.clear();
    list.add(sprite(white, {100, 100}, {100, 100}));
    upsideDown.place.size = {400, 800};
    list.add(upsideDown);
    const Pixels px(target);
    int frames = 0;
    while (target.painter().sprites().cache().size() < 3 && frames < 10) {
        target.present(list);
        ++frames;
        if (target.painter().sprites().cache().size() < 3) {
            EXPECT_TRUE(colourAt(px, 960, 160, kBlue))
                << "the old size stands in, frame " << frames;
            EXPECT_TRUE(colourAt(px, 960, 920, kRed));
        }
    }
    EXPECT_EQ(frames, 4) << "90 000, then 100 000 pixels a frame";
    EXPECT_TRUE(colourAt(px, 960, 145, kBlue)) << "the bands join up the right way round";
    EXPECT_TRUE(colourAt(px, 960, 535, kBlue));
    EXPECT_TRUE(colourAt(px, 960, 545, kRed));
    EXPECT_TRUE(colourAt(px, 960, 935, kRed));
    target.present(list);
    EXPECT_EQ(target.painter().sprites().cache().size(), 3u) << "and is drawn from then on";
}

TEST_F(HeadlessRenderTest, ALargePictureNeverMadeBeforeHasItsPreviewStandInWhileItIsMadeInBands) {
    backend::HeadlessTarget target(backend::AssetRoot(root), 1920, 1080,
                                   bandsOfAHundredThousandPixels());
    list.add(sprite(halves, {960, 540}, {1400, 700}));  // 980 000 pixels, not a tiled size
    const Pixels px(target);
    target.present(engine::DrawList{});  // the very first frame makes all it draws at once
    int frames = 0;
    while (target.painter().sprites().cache().size() == 0 && frames < 20) {
        target.present(list);
        ++frames;
        EXPECT_TRUE(colourAt(px, 300, 540, kRed)) << "frame " << frames;
        EXPECT_TRUE(colourAt(px, 1620, 540, kBlue)) << "frame " << frames;
    }
    EXPECT_EQ(frames, 10) << "a band of 100 000 pixels a frame";
    EXPECT_TRUE(colourAt(px, 959, 540, kRed));
    EXPECT_TRUE(colourAt(px, 960, 540, kBlue));
}

TEST_F(HeadlessRenderTest, ASceneChangeLetsGoOfWhatTheNewScenesFirstFrameDidNotDraw) {
    backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
    engine::TextDraw label;
    label.text = "Old scene";
    label.box = {{960, 200}, {800, 200}};
    label.fontSize = 60;
    label.color = Color::white();
    list.add(sprite(red, {400, 540}, {300, 300}));
    list.add(sprite(white, {1400, 540}, {300, 300}));
    list.add(label);
    auto swinging = sprite(red, {960, 800}, {300, 150});
    swinging.place.rotation = 20.0f;
    list.add(swinging);
    target.present(list);
    ASSERT_EQ(target.painter().sprites().cache().size(), 2u);
    ASSERT_EQ(target.painter().sprites().derivedCache().size(), 1u);
    ASSERT_EQ(target.painter().text().cache().size(), 1u);
    EXPECT_EQ(target.painter().sprites().parsedPictures(), 2u);

    list.clear();
    list.add(sprite(white, {1400, 540}, {300, 300}));
    target.present(list);
    target.painter().releaseUnshown();
    EXPECT_EQ(target.painter().sprites().cache().size(), 1u);
    EXPECT_EQ(target.painter().sprites().derivedCache().size(), 0u);
    EXPECT_EQ(target.painter().text().cache().size(), 0u);
    EXPECT_EQ(target.painter().sprites().parsedPictures(), 0u);

    target.present(list);
    EXPECT_EQ(target.painter().sprites().parsedPictures(), 0u)
        << "what the new scene shows is drawn from its texture, not rasterised again";
    EXPECT_TRUE(colourAt(Pixels(target), 700, 270, {255, 255, 255}));
}

TEST_F(HeadlessRenderTest, TheSpriteCacheKeepsToItsBudgetYetDrawsAFrameLargerThanIt) {
    backend::SdlRenderer::Budgets budgets;
    budgets.spriteScreens = 0.0;
    budgets.leastSpriteBytes = 1u << 20;
    backend::HeadlessTarget target(backend::AssetRoot(root), 1920, 1080, std::move(budgets));
    list.add(sprite(red, {400, 540}, {600, 600}));     // 1.44 MB
    list.add(sprite(white, {1400, 540}, {400, 400}));  // 0.64 MB
    target.present(list);
    const Pixels px(target);
    EXPECT_TRUE(colourAt(px, 400, 540, kRed));
    EXPECT_TRUE(colourAt(px, 1400, 540, {255, 255, 255}));
    EXPECT_EQ(target.painter().sprites().cache().size(), 2u);

    list.clear();
    list.add(sprite(halves, {960, 540}, {200, 100}));
    target.present(list);
    EXPECT_TRUE(colourAt(px, 910, 540, kRed));
    EXPECT_TRUE(colourAt(px, 1010, 540, kBlue));
    EXPECT_LE(target.painter().sprites().cache().bytes(), 1u << 20);
    EXPECT_EQ(target.painter().sprites().cache().size(), 2u) << "the largest, oldest went";
}

TEST_F(HeadlessRenderTest, PicturesOffTheOutputOrClippedAwayAreNotRasterised) {
    list.add(sprite(red, {-400, 540}, {300, 300}));
    list.add(engine::ClipPush{{0, 0}, {960, 1080}});
    list.add(sprite(halves, {1500, 540}, {200, 100}));
    list.add(engine::ClipPop{});
    backend::HeadlessTarget target(backend::AssetRoot(root), kHalfWidth, kHalfHeight);
    target.present(list);
    EXPECT_EQ(target.painter().sprites().cache().size(), 0u);

    list.clear();
    list.add(sprite(red, {100, 540}, {300, 300}));
    target.present(list);
    EXPECT_EQ(target.painter().sprites().cache().size(), 1u);
    EXPECT_TRUE(colourAt(Pixels(target), 10, 270, kRed));
}

// A backdrop with the strips that extend it, mirrored, past the canvas: a strip mirrored in y
// comes as a half turn mirrored in x.
void addExtendedBackdrop(engine::DrawList& list, engine::SpriteDraw backdrop) {
    const float reach = 200;
    const float share = reach / backdrop.place.size.y;
    list.add(backdrop);
    for (const float side : {-1.0f, 1.0f}) {
        engine::SpriteDraw strip = backdrop;
        strip.place.centre.y += side * (backdrop.place.size.y + reach) * 0.5f;
        strip.place.size.y = reach;
        strip.uvMin = {0, side < 0 ? 0.0f : 1 - share};
        strip.uvMax = {1, side < 0 ? share : 1.0f};
        strip.place.flipX = true;
        strip.place.rotation = -180;
        list.add(strip);
    }
}

TEST_F(HeadlessRenderTest, ASteadyFrameOfAnExtendedBackdropMakesNoTexture) {
    // Strips off the output are not drawn; those on it are upright copies of the picture
    // mirrored, all within the budget whatever the output's shape.
    struct Case {
        const char* name;
        std::shared_ptr<const SpriteAsset> picture;
        Vec2 size;
        int width;
        int height;
        bool stripsShown;  // the canvas is 810 pixels high there, from y 135
    };
    const auto scenery = asset("Test/scenery", 1920, 1080, "#FF0000");
    for (const Case& c :
         {Case{"a level's, the canvas's shape", scenery, {1920, 1080}, 1920, 1080, false},
          Case{"a level's, taller", scenery, {1920, 1080}, 1440, 1080, true},
          Case{"a map's, the canvas's shape", halves, {3840, 1080}, 1920, 1080, false},
          Case{"a map's, taller", halves, {3840, 1080}, 1440, 1080, true}}) {
        list.clear();
        addExtendedBackdrop(list, sprite(c.picture, {960, 540}, c.size));
        backend::HeadlessTarget target(backend::AssetRoot(root), c.width, c.height);
        for (int frame = 0; frame < 60; ++frame) target.present(list);
        const std::uint64_t settled = target.painter().sprites().cache().inserts();
        for (int frame = 0; frame < 30; ++frame) target.present(list);
        EXPECT_EQ(target.painter().sprites().cache().inserts(), settled) << c.name;
        if (!c.stripsShown) continue;
        const Pixels px(target);
        EXPECT_TRUE(colourAt(px, 100, 60, kRed)) << c.name << ": the strip above";
        EXPECT_TRUE(colourAt(px, 100, 1020, kRed)) << c.name << ": the strip below";
        if (c.picture == halves) {
            EXPECT_TRUE(colourAt(px, 1400, 60, kBlue)) << c.name;
        }
    }
}

TEST_F(HeadlessRenderTest, SavesWhatItShowsAsPng) {
    list.add(sprite(red, {960, 540}, {400, 400}));
    backend::HeadlessTarget target(backend::AssetRoot(root), 320, 180);
    target.present(list);
    const fs::path file = root / "frame.png";
    ASSERT_EQ(target.savePng(file), "");
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(HeadlessRenderTest, ASaveIntoAFolderThatIsNotThereGivesTheReason) {
    const backend::HeadlessTarget target(backend::AssetRoot(root), 64, 64);
    EXPECT_EQ(target.savePng(root / "missing" / "frame.png"), "No such file or directory");
    EXPECT_FALSE(fs::exists(root / "missing"));
}

// A plain frame's PNG fits the file buffer, so the full disk shows only on closing; a frame
// of noise does not, and fails in the write.
TEST_F(HeadlessRenderTest, ASaveOntoAFullDiskGivesTheReason) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here to stand for a full disk";
    backend::HeadlessTarget plain(backend::AssetRoot(root), 64, 64);
    plain.present(list);
    EXPECT_EQ(plain.savePng("/dev/full"), "No space left on device");

    backend::HeadlessTarget noisy(backend::AssetRoot(root), 256, 256);
    std::minstd_rand noise(7);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const auto c = noise();
            SDL_SetRenderDrawColor(&noisy.renderer(), c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF,
                                   0xFF);
            SDL_RenderDrawPoint(&noisy.renderer(), x, y);
        }
    }
    SDL_RenderFlush(&noisy.renderer());
    const fs::path check = root / "noise.png";
    ASSERT_EQ(noisy.savePng(check), "");
    ASSERT_GT(fs::file_size(check), std::size_t{BUFSIZ}) << "noise this small tests no write";
    EXPECT_EQ(noisy.savePng("/dev/full"), "No space left on device");
}

}  // namespace

// Large pictures are drawn as tiles. At 640x360 a picture of more than a screen and a half:
// a detailed strip of gradients and antialiased edges across many tile seams, placed so that
// it starts off the screen.
struct TiledPictureTest : HeadlessRenderTest {
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;
    static constexpr int kAntialiasing = 16;
    // The tiles of a strip 300 rows high within a tile's width of the screen, each side
    // rounded out to whole tiles.
    static constexpr std::size_t kNearBytes =
        (kWidth + 4 * backend::SpriteTextures::kTileSide) * 300 * 4;
    std::shared_ptr<const SpriteAsset> strip;

    TiledPictureTest() {
        backend_test::writeFile(
            root / "Test/strip.svg",
            backend_test::svg(
                1800, 200,
                "<defs><linearGradient id='sky'><stop offset='0' stop-color='#1E90FF'/>"
                "<stop offset='1' stop-color='#FFD700'/></linearGradient></defs>"
                "<rect width='900' height='200' fill='#FF0000'/>"
                "<rect x='900' width='900' height='200' fill='url(#sky)'/>"
                "<circle cx='433' cy='77' r='61' fill='#00FF00' stroke='#000000'/>"
                "<path d='M0 200 L1800 0' stroke='#FFFFFF' stroke-width='7'/>"
                "<ellipse cx='1290' cy='130' rx='310' ry='45' fill='#8000FF' "
                "fill-opacity='0.5'/>"));
        strip = std::make_shared<SpriteAsset>(SpriteAsset{"Test/strip", {1800, 200}, false});
    }

    // The strip `outputWidth` output pixels wide, its left edge at `left`, as a sprite.
    engine::SpriteDraw stripAt(int left, int outputWidth, bool flipX = false) const {
        // One output pixel is three canvas pixels.
        const float width = static_cast<float>(outputWidth) * 3;
        engine::SpriteDraw d =
            sprite(strip, {static_cast<float>(left) * 3 + width / 2, 540}, {width, width / 9});
        d.place.flipX = flipX;
        return d;
    }

    // The strip rasterised whole at its output size, the reference the tiles must match.
    backend::RgbaImage whole(int outputWidth, bool flipX) const {
        std::string error;
        auto svg = backend::SvgRasterizer::open(root / "Test/strip.svg", error);
        EXPECT_TRUE(svg) << error;
        backend::RgbaImage image = svg->rasterize(outputWidth, outputWidth / 9);
        image.mirror(flipX, false);
        return image;
    }

    // The largest difference in a channel between the output and the reference at `left`,
    // over the rows and columns the output shows of it. Cairo antialiases a stroke's edge a
    // few levels differently when the picture is drawn from another origin; a tile a pixel
    // out of place, mirrored the wrong way or missing differs by far more at the edges.
    static int largestDifference(const backend::HeadlessTarget& target,
                                 const backend::RgbaImage& reference, int left) {
        const int top = kHeight / 2 - reference.height / 2;
        int largest = 0;
        for (int y = std::max(0, top); y < std::min(kHeight, top + reference.height); ++y) {
            for (int x = std::max(0, left); x < std::min(kWidth, left + reference.width); ++x) {
                const std::uint32_t shown = target.pixel(x, y);
                const std::uint32_t drawn = reference.at(x - left, y - top);
                for (int shift : {0, 8, 16})
                    largest =
                        std::max(largest, std::abs(static_cast<int>((shown >> shift) & 0xFF) -
                                                   static_cast<int>((drawn >> shift) & 0xFF)));
            }
        }
        return largest;
    }
};

TEST_F(TiledPictureTest, TilesShowExactlyThePictureRasterisedWholeMirroredOrNot) {
    for (const bool flipX : {false, true}) {
        SCOPED_TRACE(flipX ? "mirrored" : "upright");
        backend::HeadlessTarget target(backend::AssetRoot(root), kWidth, kHeight);
        list.clear();
        list.add(stripAt(-317, 2700, flipX));
        target.present(list);
        EXPECT_LE(largestDifference(target, whole(2700, flipX), -317), kAntialiasing);
        EXPECT_LE(target.painter().sprites().cache().bytes(), kNearBytes)
            << "only the tiles on or near the screen are made";
    }
}

TEST_F(TiledPictureTest, ScrollingKeepsOnlyTheTilesOnOrNearTheScreen) {
    backend::SdlRenderer::Budgets budgets;
    budgets.spriteScreens = 0.0;
    budgets.leastSpriteBytes = 0;  // nothing kept beyond what a frame draws or makes ahead
    backend::HeadlessTarget target(backend::AssetRoot(root), kWidth, kHeight, std::move(budgets));
    const backend::RgbaImage reference = whole(2700, false);
    for (int left = 0; left > -2000; left -= 47) {
        list.clear();
        list.add(stripAt(left, 2700));
        target.present(list);
        ASSERT_LE(largestDifference(target, reference, left), kAntialiasing) << "at " << left;
        ASSERT_LE(target.painter().sprites().cache().bytes(), kNearBytes) << "at " << left;
    }
}

TEST_F(TiledPictureTest, TilesNotMadeYetAreDrawnFromAPreviewAndFollowWithinTheAllowance) {
    backend::HeadlessTarget target(backend::AssetRoot(root), kWidth, kHeight,
                                   bandsOfAHundredThousandPixels());
    list.add(stripAt(-300, 1800));
    const backend::RgbaImage reference = whole(1800, false);
    target.present(list);
    // Three tiles of 51 200 pixels shown: two made in the first frame, the third stands in.
    EXPECT_GT(largestDifference(target, reference, -300), kAntialiasing) << "not all made at once";
    const Pixels px(target);
    EXPECT_TRUE(colourAt(px, 500, 250, kRed)) << "the preview stands in";
    EXPECT_TRUE(colourAt(px, 500, 100, kRed));
    EXPECT_TRUE(colourAt(px, 100, 150, {0, 255, 0})) << "a tile made";
    int frames = 1;
    while (largestDifference(target, reference, -300) > kAntialiasing && frames < 10) {
        target.present(list);
        ++frames;
    }
    EXPECT_EQ(frames, 2);
    EXPECT_LE(largestDifference(target, reference, -300), kAntialiasing);
}
