#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

typedef struct _RsvgHandle RsvgHandle;
typedef struct _GError GError;

namespace backend {

// Not a single pixel of the rows lets anything through: copied without blending, they look
// the same.
bool allOpaque(const std::uint32_t* pixels, int width, int height, int stride);
// The longest run of rows without a see-through pixel, as [first, last); empty if none.
std::pair<int, int> longestOpaqueRows(const std::uint32_t* pixels, int width, int height,
                                      int stride);

// Pixels in memory owned elsewhere (a picture, a locked texture): one 0xAARRGGBB word per
// pixel, rows top to bottom, `stride` words from one row to the next.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    bool opaque() const { return allOpaque(pixels, width, height, stride); }
    std::pair<int, int> opaqueRows() const {
        return longestOpaqueRows(pixels, width, height, stride);
    }
};

// Left for right and/or top for bottom, in place.
void mirrorPixels(const PixelView& pixels, bool horizontally, bool vertically);

// Where a picture goes in a raster of its own: mirrored as asked, then turned `degrees`
// clockwise about its centre, which sits at the raster's centre.
struct Turn {
    double degrees = 0;
    bool flipX = false;
    bool flipY = false;
    int rasterWidth = 0;
    int rasterHeight = 0;
};

// A picture in memory, straight (not premultiplied) alpha.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    PixelView view() { return {pixels.data(), width, height, width}; }
    bool opaque() const { return allOpaque(pixels.data(), width, height, width); }
    std::pair<int, int> opaqueRows() const {
        return longestOpaqueRows(pixels.data(), width, height, width);
    }
    // Left for right and/or top for bottom, in place.
    void mirror(bool horizontally, bool vertically);
    // Every pixel's channels times these (0..255), as SDL tints a texture when copying it.
    void multiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // This picture placed by `turn`, sampled bilinearly, see-through around; empty on failure.
    RgbaImage turned(const Turn& turn) const;
};

// One parsed SVG file, rasterised on demand at any pixel size.
class SvgRasterizer {
public:
    // The parsed file, or nothing with the reason in `error`.
    static std::optional<SvgRasterizer> open(const std::filesystem::path& file, std::string& error);

    // Design pixels: the width and height attributes, else the viewBox.
    engine::Vec2 intrinsicSize() const { return intrinsicSize_; }
    // The whole picture stretched over exactly width x height pixels; empty on failure.
    RgbaImage rasterize(int width, int height) const;
    // The same drawn straight into `target` (straight alpha); false on failure.
    bool rasterizeInto(const PixelView& target) const;
    // Only rows first to first + rows - 1 (and columns from `firstColumn` on) of the picture
    // stretched over the target's size, mirrored as asked, into `pixels`, which holds that
    // part: a large picture made a band or a tile at a time.
    struct Band {
        PixelView pixels;  // the part drawn
        int firstRow;
        int targetWidth;
        int targetHeight;
        bool mirrorHorizontally;
        bool mirrorVertically;
        int firstColumn = 0;
    };
    bool rasterizeBand(const Band& band) const;

private:
    struct HandleDeleter {
        void operator()(RsvgHandle* handle) const;
    };
    using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;
    struct Units {  // a rectangle in the document's own units
        double x;
        double y;
        double width;
        double height;
    };
    SvgRasterizer(HandlePtr handle, std::string source, const Units& viewBox, engine::Vec2 size)
        : handle_(std::move(handle)),
          source_(std::move(source)),
          viewBox_(viewBox),
          intrinsicSize_(size) {}
    static HandlePtr parse(const std::string& source, GError*& error);
    // `source` with its root element's size and viewBox set to show only `shown`, stretched
    // over width x height pixels; empty without a root element.
    static std::string showingOnly(const std::string& source, const Units& shown, int width,
                                   int height);

    HandlePtr handle_;
    std::string source_;  // parsed again, showing only a part, for a band or a tile
    Units viewBox_;       // the document's units over its whole size
    engine::Vec2 intrinsicSize_;
};

}  // namespace backend
