/*
 * Turns SVG files into straight-alpha pixels by way of librsvg and cairo. Opening a file keeps
 * both the parsed handle and the source text: a whole picture is rendered from the handle, while a
 * band or tile is rendered from an edited copy of the text, parsed anew on each call. Both routes
 * meet in rasterizeBand(), which draws premultiplied pixels into the caller's memory, then
 * converts and mirrors them in place. Turning a finished picture goes the other way about,
 * premultiplying a copy for cairo and converting the result back.
 */
#include "backend/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>

namespace backend {
namespace {

// Has one overload for surfaces and one for contexts, so a single deleter serves both smart
// pointer types below.
struct CairoDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Takes a GError's message and frees it.
std::string consume(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

// Divides each colour channel by alpha, adding a / 2 to round to the nearest: alpha 128 with
// channel 64 gives (64 * 255 + 64) / 128 = 128. A premultiplied channel is at most its alpha, so
// the result stays within 255 and cannot spill into the next channel's bits.
std::uint32_t unpremultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    // Nothing can be recovered from a fully see-through pixel, and the division below would be by
    // zero.
    if (a == 0) return 0;
    auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * 255 + a / 2) / a; };
    return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// The inverse of unpremultiply() up to rounding: channel 128 at alpha 128 gives (128 * 128 + 127)
// / 255 = 64, which converts back to 128. Low alphas lose precision on the way. Alpha 0 needs no
// case of its own, as each channel then comes out 0.
std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255; };
    return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;

// On failure cairo returns a surface in an error state rather than null, so the status is what
// tells. A new image surface starts out fully see-through, which turned() relies on for its
// corners.
SurfacePtr makeSurface(int width, int height) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return surface;
}

// A finished cairo surface (premultiplied) as a picture with straight alpha.
RgbaImage imageOf(cairo_surface_t* surface) {
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    RgbaImage image{width, height,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo's stride is in bytes, unlike the strides in words used elsewhere here, so the row
    // offset is added to the byte pointer before the cast.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            image.pixels[static_cast<std::size_t>(y * width + x)] = unpremultiply(row[x]);
        }
    }
    return image;
}

// True for a row of no width, so callers that care about empty pictures must check the size
// themselves, as allOpaque() does.
bool rowOpaque(const std::uint32_t* row, int width) {
    return std::all_of(row, row + width, [](std::uint32_t argb) { return argb >> 24 == 0xFF; });
}

}  // namespace

bool allOpaque(const std::uint32_t* pixels, int width, int height, int stride) {
    if (width <= 0 || height <= 0) return false;
    for (int y = 0; y < height; ++y) {
        if (!rowOpaque(pixels + static_cast<std::ptrdiff_t>(y) * stride, width)) return false;
    }
    return true;
}

// Tracks the start of the current run and moves it past each row with a see-through pixel. With
// six rows of which 0 and 3 are see-through, the runs are [1, 3) and [4, 6); the comparison is
// strict, so the earlier of equal runs, [1, 3), is returned.
std::pair<int, int> longestOpaqueRows(const std::uint32_t* pixels, int width, int height,
                                      int stride) {
    std::pair<int, int> longest{0, 0};
    int runStart = 0;
    for (int y = 0; y < height; ++y) {
        if (!rowOpaque(pixels + static_cast<std::ptrdiff_t>(y) * stride, width)) {
            runStart = y + 1;
        } else if (y + 1 - runStart > longest.second - longest.first) {
            longest = {runStart, y + 1};
        }
    }
    return longest;
}

void mirrorPixels(const PixelView& pixels, bool horizontally, bool vertically) {
    if (horizontally) {
        for (int y = 0; y < pixels.height; ++y)
            std::reverse(pixels.row(y), pixels.row(y) + pixels.width);
    }
    if (vertically) {
        // Going past the middle would swap the rows back again. Of five rows, 0 and 4 then 1 and 3
        // change places, and row 2 stays.
        for (int y = 0; y < pixels.height / 2; ++y)
            std::swap_ranges(pixels.row(y), pixels.row(y) + pixels.width,
                             pixels.row(pixels.height - 1 - y));
    }
}

void RgbaImage::mirror(bool horizontally, bool vertically) {
    mirrorPixels(view(), horizontally, vertically);
}

// Alpha is straight, so each channel is scaled independently of the others. The division
// truncates: 200 times 128 gives 25600 / 255 = 100, while a factor of 255 leaves a channel
// unchanged.
void RgbaImage::multiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const auto times = [](std::uint32_t argb, int shift, std::uint32_t factor) {
        return (((argb >> shift) & 0xFF) * factor / 255) << shift;
    };
    for (std::uint32_t& argb : pixels)
        argb = times(argb, 24, a) | times(argb, 16, r) | times(argb, 8, g) | times(argb, 0, b);
}

RgbaImage RgbaImage::turned(const Turn& turn) const {
    if (pixels.empty() || turn.rasterWidth <= 0 || turn.rasterHeight <= 0) return {};
    const SurfacePtr source = makeSurface(width, height);
    const SurfacePtr target = makeSurface(turn.rasterWidth, turn.rasterHeight);
    if (!source || !target) return {};
    unsigned char* data = cairo_image_surface_get_data(source.get());
    const int stride = cairo_image_surface_get_stride(source.get());
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) row[x] = premultiply(at(x, y));
    }
    // The pixels were written behind cairo's back, so it has to be told before it uses the surface
    // as a source.
    cairo_surface_mark_dirty(source.get());
    {
        const CairoPtr cairo(cairo_create(target.get()));
        cairo_t* c = cairo.get();
        // Cairo applies these to a point in reverse order: the picture's centre moves to the
        // origin, the picture is mirrored, then turned, then moved to the raster's centre.
        // Swapping the rotation and the scale would reverse the direction of the turn for a
        // picture mirrored on one axis.
        cairo_translate(c, turn.rasterWidth * 0.5, turn.rasterHeight * 0.5);
        cairo_rotate(c, turn.degrees * std::numbers::pi / 180.0);
        cairo_scale(c, turn.flipX ? -1.0 : 1.0, turn.flipY ? -1.0 : 1.0);
        cairo_translate(c, -width * 0.5, -height * 0.5);
        cairo_set_source_surface(c, source.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_BILINEAR);
        cairo_paint(c);
    }
    return imageOf(target.get());
}

void SvgRasterizer::HandleDeleter::operator()(RsvgHandle* handle) const {
    g_object_unref(handle);
}

// Reads the whole file into memory, since its text must outlive the parse for later bands and
// tiles. `error` is set only when nothing is returned.
std::optional<SvgRasterizer> SvgRasterizer::open(const std::filesystem::path& file,
                                                 std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string source = std::move(text).str();
    GError* gerror = nullptr;
    HandlePtr handle(parse(source, gerror));
    if (!handle) {
        error = consume(gerror);
        return std::nullopt;
    }
    gboolean hasWidth = false;
    gboolean hasHeight = false;
    gboolean hasViewBox = false;
    RsvgLength ignoredWidth;
    RsvgLength ignoredHeight;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &ignoredWidth, &hasHeight,
                                         &ignoredHeight, &hasViewBox, &viewBox);
    double width = 0;
    double height = 0;
    // Fails for sizes that depend on a surrounding viewport, such as percentages; the viewBox then
    // gives the size, so a viewBox of "0 0 24 24" alone means 24 x 24.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 ||
        height <= 0) {
        if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) {
            error = "neither a size nor a viewBox";
            return std::nullopt;
        }
        width = viewBox.width;
        height = viewBox.height;
    }
    // Without a usable viewBox, user units are taken as design pixels from the origin. Parts are
    // worked out from viewBox_, so it must never be empty.
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) viewBox = {0, 0, width, height};
    return SvgRasterizer(std::move(handle), std::move(source),
                         {viewBox.x, viewBox.y, viewBox.width, viewBox.height},
                         {static_cast<float>(width), static_cast<float>(height)});
}

// Edits the text of the root tag, from the first "<svg" to the next '>', and leaves the rest of
// the document as it is. The old attributes must go because XML forbids the same attribute twice
// in a tag.
std::string SvgRasterizer::showingOnly(const std::string& source, const Units& viewBox, int width,
                                       int height) {
    const std::size_t open = source.find("<svg");
    const std::size_t close = open == std::string::npos ? open : source.find('>', open);
    if (close == std::string::npos) return {};
    static const std::regex kReplaced(
        R"((\s)(width|height|viewBox|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))");
    // The white space required before the name keeps attributes such as stroke-width from
    // matching, and "$1" puts it back so that the neighbouring attributes stay apart.
    const std::string rest =
        std::regex_replace(source.substr(open + 4, close - open - 4), kReplaced, "$1");
    // Large enough for the fixed text with two ints and four doubles at their longest; 17
    // significant digits carry each double over exactly.
    char attributes[200];
    std::snprintf(attributes, sizeof attributes,
                  " width=\"%d\" height=\"%d\" viewBox=\"%.17g %.17g %.17g %.17g\" "
                  "preserveAspectRatio=\"none\"",
                  width, height, viewBox.x, viewBox.y, viewBox.width, viewBox.height);
    return source.substr(0, open + 4) + attributes + rest + source.substr(close);
}

// Gives null and sets `error` on failure; the caller then owns the error and frees it through
// consume().
SvgRasterizer::HandlePtr SvgRasterizer::parse(const std::string& source, GError*& error) {
    return HandlePtr(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()),
                                               source.size(), &error));
}

RgbaImage SvgRasterizer::rasterize(int width, int height) const {
    // Must come before the vector is sized: a negative width cast to size_t would ask for an
    // enormous allocation.
    if (width <= 0 || height <= 0) return {};
    RgbaImage image{width, height,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    if (!rasterizeInto(image.view())) return {};
    return image;
}

bool SvgRasterizer::rasterizeInto(const PixelView& target) const {
    return rasterizeBand({target, 0, target.width, target.height, false, false});
}

// On failure the target may already be cleared or partly drawn, so its former contents are not to
// be counted on.
bool SvgRasterizer::rasterizeBand(const Band& band) const {
    const PixelView& target = band.pixels;
    if (target.width <= 0 || target.height <= 0) return false;
    // Cairo draws straight into the target's pixels, so a large picture is never held twice
    // while it is made.
    const int strideBytes = target.stride * 4;
    // Cairo refuses a stride shorter than its own minimum for the width.
    if (strideBytes < cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, target.width))
        return false;
    // The picture is composited over what is there, so pixels left from earlier use would show
    // through.
    for (int y = 0; y < target.height; ++y)
        std::fill(target.row(y), target.row(y) + target.width, 0u);
    {
        const SurfacePtr surface(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(target.pixels), CAIRO_FORMAT_ARGB32, target.width,
            target.height, strideBytes));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
        const CairoPtr cairo(cairo_create(surface.get()));
        // Mirrored, the band holds the picture's rows (or columns) from the other end, the
        // other way round. They are drawn upright and turned about after: librsvg cannot make
        // the groups of a clipped or translucent part under a mirroring transform.
        const int firstRow = band.mirrorVertically
                                 ? band.targetHeight - band.firstRow - target.height
                                 : band.firstRow;
        // For a picture 1000 wide mirrored horizontally, a tile of 384 columns from column 0 draws
        // columns 616 to 999, which the mirroring at the end puts in reverse order. Rows work
        // alike.
        const int firstColumn = band.mirrorHorizontally
                                    ? band.targetWidth - band.firstColumn - target.width
                                    : band.firstColumn;
        const bool whole = firstColumn == 0 && firstRow == 0 && target.width == band.targetWidth &&
                           target.height == band.targetHeight;
        GError* gerror = nullptr;
        HandlePtr part;
        if (!whole) {
            // A document showing only the part: librsvg makes each translucent group a
            // surface of the whole viewport, which for a band of a large picture costs many
            // times drawing the band.
            const double unitsX = viewBox_.width / band.targetWidth;
            // Document units per output row: a viewBox 50 high over 200 rows gives 0.25, so 20
            // rows from row 40 show 5 units starting 10 below the viewBox's top.
            const double unitsY = viewBox_.height / band.targetHeight;
            const Units shown{viewBox_.x + firstColumn * unitsX, viewBox_.y + firstRow * unitsY,
                              target.width * unitsX, target.height * unitsY};
            part = parse(showingOnly(source_, shown, target.width, target.height), gerror);
            if (!part) {
                // The message is dropped, but the error still has to be freed.
                consume(gerror);
                return false;
            }
        } else {
            // Stretch the design-size viewport over the target so any aspect fills it exactly.
            cairo_scale(cairo.get(), band.targetWidth / static_cast<double>(intrinsicSize_.x),
                        band.targetHeight / static_cast<double>(intrinsicSize_.y));
        }
        // The whole picture is laid out in design pixels, which the scale above takes to the
        // target's size. A part's document already has the target's pixel size, so it is drawn
        // unscaled.
        const RsvgRectangle viewport = whole
                                           ? RsvgRectangle{0, 0, intrinsicSize_.x, intrinsicSize_.y}
                                           : RsvgRectangle{0, 0, static_cast<double>(target.width),
                                                           static_cast<double>(target.height)};
        if (!rsvg_handle_render_document(whole ? handle_.get() : part.get(), cairo.get(), &viewport,
                                         &gerror)) {
            consume(gerror);
            return false;
        }
        cairo_surface_flush(surface.get());
    }
    // Done once the surface is gone, as cairo expects premultiplied pixels for as long as it uses
    // this memory.
    for (int y = 0; y < target.height; ++y)
        std::transform(target.row(y), target.row(y) + target.width, target.row(y), unpremultiply);
    mirrorPixels(target, band.mirrorHorizontally, band.mirrorVertically);
    return true;
}

}  // namespace backend
