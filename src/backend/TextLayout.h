#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Width in pixels of a run of UTF-8 text.
using MeasureText = std::function<int(std::string_view)>;

// The lines of `text`: broken at '\n', and when `maxWidth` > 0 also between words so no
// line is wider than that (a single word wider than the box keeps a line of its own).
std::vector<std::string> breakLines(std::string_view text, int maxWidth,
                                    const MeasureText& measure);

// How the font measures at one pixel size.
struct FontMetrics {
    MeasureText measure;
    int lineSkip = 0;
    int height = 0;
};
// The font at a pixel size; empty when it cannot be had.
using FontAt = std::function<std::optional<FontMetrics>(int pixelSize)>;

// Lines of text at one size, with their outline: `width` x `height` pixels in all.
struct TextBlock {
    int pixelSize = 0;
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int width = 0;
    int height = 0;
};

// The box a label's text must stay in, in pixels; a side of 0 or less sets no limit.
struct TextBox {
    int width = 0;
    int height = 0;
};

// Text smaller than this is not made to fit: it would be unreadable anyway.
inline constexpr int kSmallestFittedPixelSize = 8;

// `text` at `pixelSize`, or at the largest smaller size at which it fits `box` (broken between
// words at the box width when `wrap`). Empty when the font cannot be had.
std::optional<TextBlock> fitBlock(std::string_view text, int pixelSize, int outline, TextBox box,
                                  bool wrap, const FontAt& fontAt);

}  // namespace backend
