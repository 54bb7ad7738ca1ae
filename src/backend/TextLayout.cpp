/*
 * Breaks text into lines and looks for a pixel size at which the block fits its box. fitBlock has
 * layOut build a block at the requested size, then repeats that at smaller sizes while fits
 * refuses the result. layOut takes its metrics from the FontAt callback, so each size is broken
 * and measured anew. No state is kept between calls.
 */
#include "backend/TextLayout.h"

#include <algorithm>

namespace backend {
namespace {

void wrapParagraph(std::string_view paragraph, int maxWidth, const MeasureText& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t pos = 0;
    while (pos <= paragraph.size()) {
        // At the last word find returns npos; clamping it to the size makes pos size + 1, which
        // ends the loop. Unclamped, npos + 1 would wrap to 0 and start over.
        const std::size_t end = std::min(paragraph.find(' ', pos), paragraph.size());
        const std::string_view word = paragraph.substr(pos, end - pos);
        pos = end + 1;
        // Runs of spaces collapse to one here, while unwrapped text keeps them.
        if (word.empty()) continue;
        std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && measure(candidate) > maxWidth) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
    }
    // Pushed even when empty, so a blank paragraph keeps its line.
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, int maxWidth,
                                    const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = text.find('\n', pos);
        const std::string_view paragraph =
            text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        if (maxWidth > 0) {
            wrapParagraph(paragraph, maxWidth, measure, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return lines;
}

namespace {

std::optional<TextBlock> layOut(std::string_view text, int pixelSize, int outline, int wrapWidth,
                                const FontAt& fontAt) {
    const std::optional<FontMetrics> font = fontAt(pixelSize);
    if (!font) return std::nullopt;
    TextBlock block;
    block.pixelSize = pixelSize;
    block.lines = breakLines(text, wrapWidth, font->measure);
    int widest = 0;
    for (const std::string& line : block.lines) {
        block.lineWidths.push_back(font->measure(line));
        widest = std::max(widest, block.lineWidths.back());
    }
    // Three lines with a skip of 20, a height of 24 and an outline of 2 give 2 * 20 + 24 + 4 = 68
    // pixels of height. breakLines returns at least one line, so size() - 1 cannot wrap.
    block.width = widest + 2 * outline;
    block.height =
        static_cast<int>(block.lines.size() - 1) * font->lineSkip + font->height + 2 * outline;
    return block;
}

bool fits(const TextBlock& block, TextBox box) {
    return (box.width <= 0 || block.width <= box.width) &&
           (box.height <= 0 || block.height <= box.height);
}

}  // namespace

std::optional<TextBlock> fitBlock(std::string_view text, int pixelSize, int outline, TextBox box,
                                  bool wrap, const FontAt& fontAt) {
    // At least 1, because breakLines takes 0 to mean no wrapping.
    const int wrapWidth = wrap ? std::max(box.width - 2 * outline, 1) : 0;
    std::optional<TextBlock> block = layOut(text, pixelSize, outline, wrapWidth, fontAt);
    // Steps of about a tenth: a handful of sizes from a 150 % setting back to what fits.
    while (block && !fits(*block, box) && block->pixelSize > kSmallestFittedPixelSize) {
        // From 24 the sizes run 22, 20, 18, 17 and on down to 8; the block at 8 is returned even
        // if it still does not fit.
        const int smaller = std::max(kSmallestFittedPixelSize,
                                     block->pixelSize - std::max(1, block->pixelSize / 10));
        block = layOut(text, smaller, outline, wrapWidth, fontAt);
    }
    return block;
}

}  // namespace backend
